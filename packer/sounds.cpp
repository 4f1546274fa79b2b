/*
 * Renders a text recipe into a 16-bit WAV file with one channel. The lines work in turn on one
 * running mix: they add a layer made by sox, send the whole mix through effects or fold it into a
 * loop, so their order matters. Samples travel to and from sox as raw floats and become integers
 * only when the file is written.
 */
#include "packer/sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

#include "engine/core/math.h"

namespace packer {
namespace {

constexpr int kSampleRate = 44100;
// In seconds. It limits the times in a recipe as well as the layers made from silence.
constexpr float kLongestSound = 600;

using Samples = std::vector<float>;
using Words = std::vector<std::string>;

/// A file that lives in memory, so that neither side of a run can block the other as pipes would.
class MemoryFile {
 public:
  // Writing with pwrite leaves the file's position at 0, so sox reads from the beginning. The
  // close-on-exec flag keeps this descriptor itself out of the child.
  explicit MemoryFile(std::span<const float> samples = {}) : m_descriptor(memfd_create("samples", MFD_CLOEXEC)) {
    const auto size = static_cast<ssize_t>(samples.size_bytes());
    if (m_descriptor < 0 || (size && pwrite(m_descriptor, samples.data(), size, 0) != size))
      throw Error("out of memory");
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(m_descriptor); }

  int Descriptor() const { return m_descriptor; }
  Samples Read() const {
    // The end position is the size in bytes, and pread then reads from the start wherever the
    // position is.
    Samples samples(lseek(m_descriptor, 0, SEEK_END) / sizeof(float));
    if (pread(m_descriptor, samples.data(), samples.size() * sizeof(float), 0) < 0) throw Error("sox left no output");
    return samples;
  }

 private:
  int m_descriptor;
};

/// Applies effects to `input`, or to silence without end. -R makes noise the same at every run.
Samples RunSox(const Words& effects, const Samples* input) {
  const Words format{"-t", "f32", "-r", std::to_string(kSampleRate), "-c", "1", "-"};
  Words words{"sox", "-R", "-V1"};
  // The format is given once for the input and once for the output, where "-" means standard input
  // and then standard output. Without an input, "-n" takes the place of the first, still with a
  // rate and a channel count.
  for (const Words& part : {input ? format : Words{"-r", format[3], "-c", "1", "-n"}, format, effects}) {
    words.insert(words.end(), part.begin(), part.end());
  }
  // Silence has no end of its own, so this last effect is what lets sox finish.
  if (!input) words.insert(words.end(), {"trim", "0", std::to_string(kLongestSound)});
  std::vector<char*> arguments;
  // The pointers lead into the strings of `words`, which may not change from here until sox has
  // been started.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const MemoryFile in(input ? std::span(*input) : std::span<const float>()), out;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The copies made by dup2 do not inherit close-on-exec, so they stay open in sox as its standard
  // input and output.
  posix_spawn_file_actions_adddup2(&files, in.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, out.Descriptor(), STDOUT_FILENO);
  pid_t process = 0;
  const int failure = posix_spawnp(&process, "sox", &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failure) throw Error("sox is not installed");
  int status = 0;
  if (waitpid(process, &status, 0) < 0 || status != 0) throw Error("sox refuses it");
  return out.Read();
}

size_t SampleAt(const std::string& seconds) {
  float time = -1;
  std::istringstream(seconds) >> time;
  if (!(time >= 0 && time <= kLongestSound)) throw FormatError("\"{}\" is not a time", seconds);
  return RoundToInt(time * kSampleRate);
}

void MixIn(Samples& mix, const Samples& layer, size_t start) {
  // The mix only grows, and new room is silent. A layer of 3 samples at 5 makes a mix of 4 samples
  // 8 long, with sample 4 silent.
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

/// What rings on past the end is heard at the start, so that the seam is silent.
Samples Looped(const Samples& mix, size_t length) {
  if (length == 0) throw FormatError("a loop needs a length");
  Samples loop(length);
  // With a length of 4, samples 8 and 9 are added to 0 and 1. A mix shorter than the loop is
  // followed by silence.
  for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

void ApplyLine(const std::string& line, Samples& mix) {
  const size_t colon = line.find(':');
  const Words head = Split(colon == line.npos ? "at 0" : line.substr(0, colon));
  // Without a colon, npos + 1 wraps round to 0, so the whole line is taken as effects, played at
  // time 0.
  const Words effects = Split(line.substr(colon + 1));
  if (head == Words{"all"}) {
    mix = RunSox(effects, &mix);
  } else if (head == Words{"loop"} && effects.size() == 1) {
    mix = Looped(mix, SampleAt(effects[0]));
  } else if (head.size() > 1 && head[0] == "at") {
    // Rendered once and mixed in at each time: "at 0 0.5:" places the same layer at samples 0 and
    // 22050.
    const Samples layer = RunSox(effects, nullptr);
    for (const std::string& time : std::span(head).subspan(1)) MixIn(mix, layer, SampleAt(time));
  } else {
    throw FormatError("a line starts with \"at TIMES:\", \"all:\", \"loop:\" or an effect");
  }
}

Bytes WaveFile(const Samples& samples) {
  const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  Bytes file = ToBytes("RIFF");
  // RIFF counts what follows this field: 36 more bytes of header, then the samples.
  Append(file, size + 36);
  Append(file, AsBytes("WAVEfmt "));
  Append(file, uint32_t{16});
  Append(file, uint16_t{1});  // Plain samples,
  Append(file, uint16_t{1});  // one channel.
  Append(file, uint32_t{kSampleRate});
  // Bytes for a second, 88200, followed by the bytes and the bits of one sample.
  Append(file, uint32_t{kSampleRate * sizeof(int16_t)});
  Append(file, uint16_t{sizeof(int16_t)});
  Append(file, uint16_t{16});
  Append(file, AsBytes("data"));
  Append(file, size);
  for (const float sample : samples) Append(file, ToInt<int16_t>(sample * INT16_MAX));
  return file;
}

}  // namespace

Bytes RenderSound(const std::string& text) {
  std::istringstream recipe(text);
  Samples mix;
  int number = 0;
  // Counted before the line is read, so the first is 1, and skipped lines count as well.
  for (std::string line; ++number, std::getline(recipe, line);) {
    if (Split(line).empty() || line.starts_with('#')) continue;
    try {
      ApplyLine(line, mix);
    } catch (const Error& error) {
      throw FormatError("line {}: {}", number, error.what());
    }
  }
  if (mix.empty()) throw FormatError("it makes no sound");
  return WaveFile(mix);
}

void ConvertSound(Conversion& conversion) { conversion.Emit("sound", RenderSound(conversion.ReadText())); }

}  // namespace packer
