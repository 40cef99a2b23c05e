/*
 * Fills a runtime with everything the game needs before its first scene. InstallGame adds the
 * subsystems to the runtime it is given, while layers, component types, content folders, texts,
 * theme and scene source are set for the whole process. The order counts: layers are defined
 * before navigation asks for them by name, and the component types and the theme are in place
 * before the caller loads a scene. It loads no scene itself and returns the input that play
 * scripts drive.
 */
#include "app/GameSetup.h"

#include <cstdlib>
#include <memory>

#include "app/DemoNarrator.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentFolder.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RegisterInputComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/player/FirstPersonController.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderAssets.h"
#include "engine/services/Advertising.h"
#include "engine/services/Browser.h"
#include "engine/services/Reachability.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiTheme.h"
#include "game/abilities/RegisterAbilitiesComponents.h"
#include "game/added/RegisterAddedComponents.h"
#include "game/ads/RegisterAdsComponents.h"
#include "game/common/MessengerSubsystem.h"
#include "game/common/RegisterCommonComponents.h"
#include "game/economy/RegisterEconomyComponents.h"
#include "game/escape/DOOREXIT2.h"
#include "game/escape/ExitDoor.h"
#include "game/frontend/MenuLinks.h"
#include "game/frontend/RegisterFrontendComponents.h"
#include "game/match/RegisterMatchComponents.h"
#include "game/monsters/RegisterMonsterComponents.h"
#include "game/objective/RegisterObjectiveComponents.h"
#include "game/world/RegisterWorldComponents.h"

namespace {

// The layers scenes name besides the built-in ones.
void DefineLayers() {
  // GameNavigation looks up "LocalPlayer" and "Enemy" by these names, so a renamed layer has to
  // change there too.
  engine::LayerMask::Define(8, "Interactable");
  engine::LayerMask::Define(9, "LocalPlayer");
  engine::LayerMask::Define(10, "Enemy");
}

// Must run once per process, which InstallGame sees to. A new component type has to be registered
// here or in one of the group functions it calls.
void RegisterComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterAudioComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterNavComponents(registry);
  engine::RegisterInputComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPlayerComponents(registry);
  engine::RegisterAnimComponents(registry);
  RegisterCommonComponents(registry);
  RegisterEconomyComponents(registry);
  RegisterAdsComponents(registry);
  RegisterAddedComponents(registry);
  RegisterMatchComponents(registry);
  RegisterMonsterComponents(registry);
  RegisterWorldComponents(registry);
  RegisterObjectiveComponents(registry);
  RegisterAbilitiesComponents(registry);
  // This door, the next one and the demo's narrator are registered singly, outside the group
  // functions.
  ExitDoor::Register(registry);
  DOOREXIT2::Register(registry);
  RegisterFrontendComponents(registry);
  DemoNarrator::Register(registry);
}

// Needs DefineLayers to have run, as it turns layer names into a mask.
engine::NavigationOptions GameNavigation(const GameSetup& setup) {
  engine::NavigationOptions navigation;
  navigation.cacheFolder = setup.navigationCache;
  navigation.skipLayers = engine::LayerMask::GetMask({"LocalPlayer", "Enemy"});  // bodies that move
  // The player's own radius on a grid fine enough to keep the maps' one-metre doorways open, and
  // no climb the character controller cannot step up.
  navigation.settings.agentRadius = 0.3f;
  // A radius of 0.3 takes 0.3 from each side of a one-metre doorway and leaves 0.4, which is
  // between two and three cells of 0.15. A larger radius or coarser cells could close it.
  navigation.settings.cellSize = 0.15f;
  navigation.settings.maxClimb = 0.3f;
  return navigation;
}

// The engine's services as the game runs them, in frame order. The renderer is the window's, or
// else the headless one. The scripted input is where play scripts put their touches and keys.
engine::ScriptedInput& InstallServices(engine::Runtime& runtime, const GameSetup& setup) {
  // The calls below set the frame order, so moving one changes when its service runs in a frame.
  engine::InstallAudio(runtime, setup.audio,
                       {.contentFolder = ContentFolder(), .generatedFolders = {GeneratedContentFolder()}});
  engine::InstallPhysics(runtime);
  engine::InstallNavigation(runtime, GameNavigation(setup));
  // Kept for the end of the function, where the scripted source is added to it.
  engine::InputSystem& input = engine::InstallInput(runtime);
  engine::InstallEventSystem(runtime);
  engine::InstallAds(runtime, setup.ads);
  engine::InstallReachability(runtime, setup.online);
  engine::InstallBrowser(runtime, setup.desktop);
  // The source belongs to the input system, so the reference is good only while the runtime lives.
  return input.AddSource<engine::ScriptedInput>();
}

}  // namespace

std::filesystem::path ContentFolder() { return engine::ContentFolderFromEnvironment(HORROR_DEFAULT_CONTENT_DIR); }

// The environment variable wins over the path built into the program, and one that is set but
// empty counts as not set. It is read at each call, so a change between calls would give two
// different folders.
std::filesystem::path GeneratedContentFolder() {
  if (const char* env = std::getenv("HORROR_GENERATED_CONTENT_DIR"); env && *env) return env;
  return HORROR_GENERATED_CONTENT_DIR;
}

// Call it before the first scene is loaded. The returned input may be left unused when there is no
// play script.
engine::ScriptedInput& InstallGame(engine::Runtime& runtime, const GameSetup& setup) {
  // Added ahead of the services, so it comes before them among the runtime's subsystems.
  runtime.AddSubsystem(std::make_unique<MessengerSubsystem>());
  DefineLayers();
  // Has to follow DefineLayers, because installing navigation reads the layer names.
  engine::ScriptedInput& script = InstallServices(runtime, setup);
  engine::RenderAssets::SetContentFolder(ContentFolder(), {GeneratedContentFolder()});
  engine::AnimationAssets::SetContentFolder(ContentFolder());
  // The registry is one per process, and a type registered twice is an error.
  static const bool registered = (RegisterComponents(), true);
  (void)registered;
  // This and the loads below run at each call, unlike the registration above, so a further game in
  // the same process reads its texts, links and theme again.
  engine::Localization::Load(ContentFolder() / "localization");
  LoadMenuLinks(ContentFolder() / "settings/links.json");
  // Before any scene: screens name the theme's colours.
  engine::UiTheme::Load(ContentFolder() / "ui/theme.json");
  // Only says where scenes come from: the content folder, with the generated folder beside it.
  engine::SceneManager::SetSource(
      std::make_unique<engine::SceneFile>(ContentFolder(), std::vector<std::filesystem::path>{GeneratedContentFolder()}));
  return script;
}
