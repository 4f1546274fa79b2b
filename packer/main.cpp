// billiards-pack: the command line of the packer.
#include <CLI/CLI.hpp>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/scene/engine.h"
#include "module/types.h"
#include "packer/pack.h"

namespace {

// Returned for wrong arguments and for a failed packing alike.
constexpr int kBadInput = 2;

}  // namespace

int main(int argc, char** argv) {
  packer::PackOptions options;
  engine::Path keyFile, stampFile;
  CLI::App app("Packs an assets folder into bundles and signed catalogs.", "billiards-pack");
  // Required, but checked after parsing, so that an unknown argument is named first.
  const std::vector<CLI::Option*> required = {
      app.add_option("assets", options.assets, "The folder of sources (required)"),
      app.add_option("output", options.output, "The packaged folder to write (required)"),
      app.add_option("--key", keyFile, "The signing key; a new one is made if the file is not there (required)")};
  app.add_option("--cache", options.cache, "A folder in which to keep conversions for the next run");
  app.add_option("--stamp", stampFile, "A file whose change makes the cache stale (default: this program)");
  try {
    app.parse(argc, argv);
    // RequiredError is a ParseError, so a missing argument ends in the same handler, with the
    // usage, as an unknown one.
    for (const CLI::Option* option : required) {
      if (option->count() == 0) throw CLI::RequiredError(option->get_name());
    }
    // It has to live through Pack, and the types have to be registered before it, since templates
    // are built there.
    const engine::Engine engine;  // Templates are checked by building them.
    module::RegisterTypes();
    options.signingKey = packer::ReadOrMakeSigningKey(keyFile);
    // The stamp is a digest of the file's contents, not its time. By default that file is the
    // running program, so a packer with other bytes converts everything again.
    options.cacheStamp =
        engine::ToHex(engine::Sha256(engine::ReadFile(stampFile.empty() ? "/proc/self/exe" : stampFile)));
    const packer::PackSummary done = packer::Pack(options);
    fmt::print("{} assets in {} bundles; {} of {} sources converted\n", done.assets, done.bundles, done.converted,
               done.sources);
    return 0;
  } catch (const CLI::Success& help) {
    // Success derives from ParseError, so this handler has to come before the next. A request for
    // help lands here: exit prints the text and returns 0.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "billiards-pack: {} (usage: billiards-pack ASSETS OUTPUT --key FILE; --help says more)\n",
               error.what());
    return kBadInput;
  } catch (const std::exception& problem) {
    // The arguments were good by now, so the message goes out without the usage.
    fmt::print(stderr, "{}\n", problem.what());
    return kBadInput;
  }
}
