/*
 * Turns the argument list into ShotOptions and fails on the first bad argument, with the reason in
 * `error`.
 */
#include "shot_options.h"

namespace qv::shot {

std::optional<ShotOptions> ParseShotOptions(const std::vector<std::string>& args, std::string& error) {
  ShotOptions options;
  bool keys_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only an argument starting with "--" and holding '=' is split, so "--png=a.png" gives name
    // --png and value a.png; a value taken from the next argument is used as it is, even when it
    // starts with "--".
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);  // --png=FILE works as well as --png FILE
      name.resize(equals);
    }
    if (name == "--state") {
      if (value) {
        error = "--state takes no value";
        return std::nullopt;
      }
      options.print_state = true;
      continue;
    }
    std::string* target = nullptr;
    if (name == "--keys") target = &options.keys;
    else if (name == "--issue") target = &options.issue;
    else if (name == "--png") target = &options.png_path;
    else if (name == "--pixels") target = &options.pixels_path;
    else if (name == "--cells") target = &options.cells_path;
    if (target == nullptr) {
      error = "unknown option \"" + args[i] + "\"";
      return std::nullopt;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    // A key script may be empty, so a separate flag records whether --keys was seen. For file
    // options an empty path means not given, which is why empty file names are refused below.
    const bool given_before = target == &options.keys ? keys_given : !target->empty();
    if (given_before) {
      error = name + " given twice";
      return std::nullopt;
    }
    if (target != &options.keys && value->empty()) {
      error = name + " needs a file name";
      return std::nullopt;
    }
    if (target == &options.keys) keys_given = true;
    *target = *value;
  }
  return options;
}

}  // namespace qv::shot
