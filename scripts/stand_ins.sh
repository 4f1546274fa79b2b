# Runs the programs for ./run, and ends those that are left when the script ends. Needs common.sh.

run=$root/build/runs/$$ # This run's logs, keys and start records.
launched=()

end_launched() {
  ((${#launched[@]})) && kill "${launched[@]}" 2>/dev/null || true
  wait
  rm -rf "$run/deployment"
}

# launch NAME PROGRAM [ARGUMENTS]: in the background, writing to NAME.out and NAME.log. $! is its process id.
launch() {
  local name=$1 program=$root/build/release/bin/$2
  shift 2
  mkdir -p "$run"
  trap end_launched EXIT
  "$program" "$@" >"$run/$name.out" 2>"$run/$name.log" &
  launched+=("$!")
}

# end ID: ends it, if it is still running.
end() {
  if jobs -pr | grep -qx "$1"; then kill "$1"; fi
  wait "$1" || true
  launched=($(jobs -pr))
}

# finish NAME ID: waits for it, and passes on its output and its status.
finish() {
  local status=0
  wait "$2" || status=$?
  launched=($(jobs -pr))
  cat "$run/$1.out"
  ((status == 0)) || tail -n 1 "$run/$1.log" >&2
  return $status
}

# start_servers [OPTIONS]: on free ports. The start records are then $run/deployment/<game>_<player>.json.
start_servers() {
  launch server billiards-server --deployment-dir "$run/deployment" --data-dir "$root/build/stand-ins" "$@"
  until grep -qsx ready "$run/server.out"; do
    kill -0 "$!" 2>/dev/null || fail "The servers did not start: $(tail -n 1 "$run/server.log")"
    sleep 0.05
  done
}
