/*
 * Gives scripts access to the world's settings store through a single command with subcommands.
 * The pref handler checks the word count separately in each branch and leaves set to setPref,
 * which converts the value to the type named in the script. Reads print one line; set, delete,
 * flush and sync are silent unless they fail.
 */
#include "frontend/headless/pref_commands.h"

#include <chrono>
#include <string>

#include "frontend/headless/argument_value.h"
#include "platform/world.h"

namespace headless {

namespace {

constexpr std::string_view kUsage =
    "pref get KEY | pref set KEY int|float|string VALUE | pref has KEY | pref delete KEY | "
    "pref flush | pref sync";

// The type is part of the output because the number alone may not show it. The last line assumes
// that a value which is neither int nor float is a string; with a further alternative in the
// variant, std::get would throw there.
std::string describeStored(const vx::SettingsStore::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i) + " (int)";
  if (const auto* f = std::get_if<float>(&value)) return vx::formatFloat(*f) + " (float)";
  return std::get<std::string>(value) + " (string)";
}

void setPref(CommandContext& ctx) {
  ctx.expectArgs(4, kUsage);
  const std::string& key = ctx.args[1];
  const std::string& type = ctx.args[2];
  const std::string& word = ctx.args[3];
  vx::SettingsStore& store = ctx.world.settings();
  if (type == "int") {
    store.setInt(key, std::get<std::int32_t>(readArgument(ctx.world, word, vx::ValueKind::Int)));
  } else if (type == "float") {
    store.setFloat(key, std::get<float>(readArgument(ctx.world, word, vx::ValueKind::Float)));
  } else if (type == "string") {
    // The word is stored as it stands, without readArgument, so 42 or true remains text here.
    store.setString(key, word);
  } else {
    throw ScriptError("pref set takes int, float or string, not '" + type + "'");
  }
}

void pref(CommandContext& ctx) {
  // With no words this check fails with the usage text, before args[0] is read.
  if (ctx.args.empty()) ctx.expectArgs(1, kUsage);
  const std::string& what = ctx.args[0];
  vx::SettingsStore& store = ctx.world.settings();
  if (what == "set") {
    setPref(ctx);
  } else if (what == "get") {
    ctx.expectArgs(2, kUsage);
    const vx::SettingsStore::Value* value = store.find(ctx.args[1]);
    // A missing key is a normal answer, "KEY absent", and not an error, so a script can ask for a
    // key that was never set.
    ctx.out << ctx.args[1] << (value ? " = " + describeStored(*value) : " absent") << '\n';
  } else if (what == "has") {
    ctx.expectArgs(2, kUsage);
    ctx.out << ctx.args[1] << " = " << (store.hasKey(ctx.args[1]) ? "true" : "false") << '\n';
  } else if (what == "delete") {
    ctx.expectArgs(2, kUsage);
    store.deleteKey(ctx.args[1]);
  } else if (what == "flush") {
    ctx.expectArgs(1, kUsage);
    if (!store.flush()) throw ScriptError("the settings store could not write its values");
  } else if (what == "sync") {
    // Returns once what was flushed is on disk, as a flush alone need not wait for that.
    ctx.expectArgs(1, kUsage);
    if (!store.flushAndWait(std::chrono::seconds(10)))
      throw ScriptError("the settings store could not write its values");
  } else {
    throw ScriptError("unknown pref command '" + what + "' (get, set, has, delete, flush or sync)");
  }
}

}  // namespace

void addPrefCommands(CommandTable& table) { table["pref"] = pref; }

}  // namespace headless
