/*
 * Switches levels in two steps: LoadLevel only notes a name, and a handler in the Level phase
 * carries it out, so the caller's level is not cleared in the middle of its call. The request and
 * the loaded name live in one shared LevelSwitch.
 */
#include "engine/assets/Levels.h"

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace glimmora {
namespace {

struct LevelSwitch : Tracked {
  LevelSwitch() { World::Current().During(Phase::Level).Add(this, &LevelSwitch::LoadRequested); }

  void LoadRequested() {
    // Taken out before loading, so a level that cannot be loaded is tried once and not every
    // frame.
    const auto name = std::exchange(requested, std::nullopt);
    const auto level = name ? Resources().Load<Template>("levels/" + *name) : nullptr;
    // Checked before clearing: if loading fails, the current level and its name stay.
    if (!level) return;
    World::Current().ClearLevel();
    // Set first, so that components waking in the new level already see its name.
    loaded = *name;
    InstantiateLevel(*level);
  }

  std::optional<std::string> requested;
  std::string loaded;
};

}  // namespace

void LoadLevel(std::string name) { Shared<LevelSwitch>().requested = std::move(name); }

void LoadLevel(int index) {
  const auto order = Resources().Load<Template>("levels/order");
  if (!order) return;
  try {
    const auto names = order->Root().As<std::vector<std::string>>();
    if (index < 0 || index >= std::ssize(names))
      throw ContentError(fmt::format("levels/order.json has no level {}", index));
    LoadLevel(names[index]);
  } catch (const ContentError& error) {
    LogFault("{}", error.what());
  }
}

const std::string& LoadedLevelName() { return Shared<LevelSwitch>().loaded; }

}  // namespace glimmora
