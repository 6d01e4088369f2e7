/*
 * Turns the commentary script's JSON into a CommentaryScript. loadCommentaryScript opens the file,
 * parses it and hands the document to parse, which checks fields through number and text and
 * throws at the first fault. Slots refer to deliveries by name, so the deliveries are gathered in
 * a map first and then copied into the slots. The throws end in loadCommentaryScript, which turns
 * them into nullopt and an error message.
 */
#include "commentary_lines.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace crease::soundgen {

namespace {

using nlohmann::json;

// Throws std::runtime_error naming what is wrong.
int number(const json& j, const char* field, int fallback) {
  const auto it = j.find(field);
  if (it == j.end()) return fallback;
  // The JSON type decides, not the value: 165 passes, but 165.0 is parsed as a float and is
  // refused.
  if (!it->is_number_integer()) throw std::runtime_error(fmt::format("'{}' must be a whole number", field));
  return it->get<int>();
}

std::string text(const json& j, const char* field) {
  const auto it = j.find(field);
  if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
    throw std::runtime_error(fmt::format("'{}' must be a text", field));
  return it->get<std::string>();
}

CommentaryScript parse(const json& doc) {
  CommentaryScript script;
  script.voice = text(doc, "voice");
  std::map<std::string, Delivery> deliveries;
  if (!doc.contains("deliveries") || !doc["deliveries"].is_object())
    throw std::runtime_error("'deliveries' must be an object");
  for (const auto& [name, d] : doc["deliveries"].items()) {
    Delivery delivery;
    // The fallback is the struct's own default, so a delivery need only list the fields it
    // changes.
    delivery.wordsPerMinute = number(d, "wordsPerMinute", delivery.wordsPerMinute);
    delivery.pitch = number(d, "pitch", delivery.pitch);
    delivery.amplitude = number(d, "amplitude", delivery.amplitude);
    delivery.wordGap = number(d, "wordGap", delivery.wordGap);
    deliveries[name] = delivery;
  }
  if (!doc.contains("slots") || !doc["slots"].is_array()) throw std::runtime_error("'slots' must be a list");
  for (const json& s : doc["slots"]) {
    CommentarySlot slot;
    slot.name = text(s, "name");
    // The name is read before the try so that the handler can put it in front of whatever fault
    // turns up in the rest of the slot.
    try {
      slot.single = s.value("single", false);
      const std::string delivery = text(s, "delivery");
      const auto found = deliveries.find(delivery);
      if (found == deliveries.end()) throw std::runtime_error("no delivery named '" + delivery + "'");
      slot.delivery = found->second;
      if (!s.contains("lines") || !s["lines"].is_array() || s["lines"].empty())
        throw std::runtime_error("'lines' must be a list of texts");
      for (const json& line : s["lines"]) {
        if (!line.is_string() || line.get<std::string>().empty())
          throw std::runtime_error("'lines' must be a list of texts");
        slot.texts.push_back(line.get<std::string>());
      }
      // The list is known to be non-empty here, so this rejects two or more lines.
      if (slot.single && slot.texts.size() != 1) throw std::runtime_error("a single slot speaks one line");
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("slot {}: {}", slot.name, e.what()));
    }
    script.slots.push_back(std::move(slot));
  }
  return script;
}

}  // namespace

std::optional<CommentaryScript> loadCommentaryScript(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("cannot read {}", file.string());
    return std::nullopt;
  }
  // With exceptions switched off, bad syntax comes back as a discarded value instead of a throw.
  const json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error = fmt::format("{} is not JSON", file.string());
    return std::nullopt;
  }
  try {
    return parse(doc);
  } catch (const std::exception& e) {
    error = fmt::format("{}: {}", file.string(), e.what());
    return std::nullopt;
  }
}

}  // namespace crease::soundgen
