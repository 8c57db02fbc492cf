/*
 * Creates, lists, renames and destroys scene objects. Objects are looked up by the same references
 * throughout, but find may list several matches, while rename and destroy act on the single object
 * that ctx.object returns. Spawn prints the name of the new copy, which later commands can use to
 * refer to it.
 */
#include "frontend/headless/object_commands.h"

#include <string>

#include "frontend/headless/argument_value.h"
#include "frontend/headless/object_path.h"
#include "platform/object.h"
#include "platform/world.h"

namespace headless {

namespace {

float coordinate(const CommandContext& ctx, std::string_view word) {
  return std::get<float>(readArgument(ctx.world, word, vx::ValueKind::Float));
}

void spawn(CommandContext& ctx) {
  ctx.expectArgs(4, "spawn TEMPLATE X Y Z");
  const vx::Object* original = ctx.world.findTemplate(ctx.args[0]);
  if (!original) throw ScriptError("no template '" + ctx.args[0] + "'");
  // The coordinates are converted before instantiate runs, so a malformed number leaves the scene
  // as it was. The rotation comes from the template, since the command has no words for it.
  const vx::Vec3 position{coordinate(ctx, ctx.args[1]), coordinate(ctx, ctx.args[2]),
                          coordinate(ctx, ctx.args[3])};
  vx::Object& copy = ctx.world.instantiate(*original, position, original->transform().rotation());
  ctx.out << copy.name() << '\n';
}

void find(CommandContext& ctx) {
  ctx.expectArgs(1, "find NAME | find #Tag | find Parent/Child");
  std::vector<vx::Object*> found;
  // A path gives at most one object, the first that resolveObject accepts, while a plain name or
  // tag lists every match. No match prints nothing and is not an error.
  if (ctx.args[0].find('/') != std::string::npos) {
    if (vx::Object* object = resolveObject(ctx.world, ctx.args[0])) found.push_back(object);
  } else {
    found = matchingObjects(ctx.world, ctx.args[0]);
  }
  for (const vx::Object* object : found) {
    ctx.out << object->name() << " tag=" << object->tag()
            << " position=" << vx::formatValue(object->transform().position())
            << " active=" << (object->activeSelf() ? "true" : "false") << '\n';
  }
}

}  // namespace

void addObjectCommands(CommandTable& table) {
  table["spawn"] = spawn;
  table["find"] = find;
  table["rename"] = [](CommandContext& ctx) {
    ctx.expectArgs(2, "rename OBJ NAME");
    ctx.object(ctx.args[0]).setName(ctx.args[1]);
  };
  table["destroy"] = [](CommandContext& ctx) {
    ctx.expectArgs(1, "destroy OBJ");
    ctx.world.destroy(ctx.object(ctx.args[0]));
  };
}

}  // namespace headless
