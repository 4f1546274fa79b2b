/*
 * Reads one game's entry out of an XML table. Both readers find the entry through FindEntry and
 * then take the values they need from it. A game that is not listed gives none, while a malformed
 * table or a missing value throws, so callers can tell the two apart.
 */
#include "framework/start/game_tables.h"

#include <pugixml.hpp>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace framework {
namespace {

// Only absence throws; an attribute that is present but empty is returned as an empty string.
std::string Attribute(pugi::xml_node element, const char* name) {
  if (!element.attribute(name)) throw FormatError("<{}> has no \"{}\"", element.name(), name);
  return element.attribute(name).value();
}

std::string ValueOf(pugi::xml_node parent, const char* child) {
  if (!parent.child(child)) throw FormatError("<{}> has no <{}>", parent.name(), child);
  return Attribute(parent.child(child), "value");
}

bool RequireFlag(const std::string& text) {
  if (const auto flag = ParseBool(text)) return *flag;
  throw FormatError("\"{}\" is neither true nor false", text);
}

/// Without a `name`, every child of the root is an entry.
pugi::xml_node FindEntry(pugi::xml_document& document, std::string_view xml, int gameId, std::string_view name = {}) {
  // The node returned below points into the document, so the caller owns the document and must
  // keep it alive while it reads the entry.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw FormatError("The game table is malformed at byte {}: {}", result.offset, result.description());
  if (!document.child("configs")) throw FormatError("The game table has no <configs>");
  return document.child("configs").find_child([&](pugi::xml_node entry) {
    // The name is tested first, so an element of another kind needs no "id".
    return (name.empty() || name == entry.name()) && RequireNumber<int>(Attribute(entry, "id")) == gameId;
  });
}

}  // namespace

std::optional<ResourceConfig> ReadBaseConfig(std::string_view xml, int gameId) {
  pugi::xml_document document;
  const pugi::xml_node entry = FindEntry(document, xml, gameId);
  if (!entry) return std::nullopt;
  const std::string labels = ValueOf(entry, "catalog_labels");
  // "a,b" gives two labels, and an empty value gives an empty list, which SyncResourceScene treats
  // as a failed configuration.
  return ResourceConfig{labels.empty() ? std::vector<std::string>() : Split(labels, ","), ValueOf(entry, "game_scene")};
}

std::optional<BuiltInGame> ReadGameConfig(std::string_view xml, int gameId) {
  pugi::xml_document document;
  const pugi::xml_node game = FindEntry(document, xml, gameId, "game");
  if (!game) return std::nullopt;
  if (game.attribute("is_slot")) RequireFlag(Attribute(game, "is_slot"));
  // This flag decides which children are required: without a scene of its own, an entry needs just
  // the class name.
  if (!RequireFlag(Attribute(game, "alone_scene"))) return BuiltInGame{.className = ValueOf(game, "bs_SceneClassName")};

  // These two are required, though nothing uses them.
  ValueOf(game, "as_zip_file");
  RequireFlag(ValueOf(game, "as_is_hold"));
  return BuiltInGame{.sceneName = ValueOf(game, "as_SceneName")};
}

}  // namespace framework
