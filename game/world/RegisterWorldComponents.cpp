/*
 * Fills the component registry with the world components, each under the name that scene data uses
 * and with the fields that data may set. Some classes bind their own fields in a static Register,
 * and the rest are bound here. The strings are the link to the scene data, so renaming a C++
 * member leaves its string as it is.
 */
#include "game/world/RegisterWorldComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/BlackoutIfSameFloor.h"
#include "game/world/BlackoutManager.h"
#include "game/world/Chat.h"
#include "game/world/ChatOutro.h"
#include "game/world/HighlightedAsNonStatic.h"
#include "game/world/InteractableHighlight.h"
#include "game/world/InteractionManager.h"
#include "game/world/Lamp.h"
#include "game/world/LevelAmbience.h"
#include "game/world/LightsBlackoutHandler.h"
#include "game/world/Meat.h"
#include "game/world/MeatButton.h"
#include "game/world/MeatDogTrigger.h"
#include "game/world/MeatManager.h"
#include "game/world/RunningPumpkinPickup.h"
#include "game/world/Negatoscope.h"
#include "game/world/Piano.h"
#include "game/world/TypewriterText.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  // A registration without Field calls makes the component available by name but binds none of its
  // members here.
  registry.Register<InteractionManager>("InteractionManager");
  registry.Register<InteractableHighlight>("InteractableHighlight");
  registry.Register<HighlightedAsNonStatic>("HighlightedAsNonStatic")
      .Field("originalMaterial", &HighlightedAsNonStatic::originalMaterial);
  registry.Register<Piano>("Piano");
  registry.Register<LevelAmbience>("LevelAmbience").Field("variation", &LevelAmbience::variation);
  // These four keep their field lists in their own static Register, so a new field of theirs is
  // bound there and not in this function.
  Meat::Register(registry);
  MeatManager::Register(registry);
  MeatDogTrigger::Register(registry);
  RunningPumpkinPickup::Register(registry);
  // MeatButton declares none of these four members itself: they are inherited through
  // HideWhenGamePaused, and are bound here under the derived type.
  registry.Register<MeatButton>("MeatButton")
      .Field("panel", &MeatButton::panel)
      .Field("images", &MeatButton::images)
      .Field("all", &MeatButton::all)
      .Field("text", &MeatButton::text);
  registry.Register<Chat>("Chat")
      .Field("tapToContinue", &Chat::tapToContinue)
      .Field("mansion", &Chat::mansion)
      .Field("hospital", &Chat::hospital);
  registry.Register<ChatOutro>("ChatOutro")
      .Field("krasue", &ChatOutro::krasue)
      .Field("charlie", &ChatOutro::charlie)
      .Field("goodBoy", &ChatOutro::goodBoy)
      .Field("tapToContinue", &ChatOutro::tapToContinue);
  // Only the settings are bound. The progress of the typing (shown_, counter_, typing_, finished_)
  // is private run-time state that StartTyping resets.
  registry.Register<TypewriterText>("TypewriterText")
      .Field("language", &TypewriterText::language)
      .Field("term", &TypewriterText::term)
      .Field("timeOut", &TypewriterText::timeOut)
      .Field("LaunchOnStart", &TypewriterText::LaunchOnStart)
      .Field("text", &TypewriterText::text);
  registry.Register<BlackoutManager>("BlackoutManager");
  registry.Register<LightsBlackoutHandler>("LightsBlackoutHandler")
      .Field("lamps", &LightsBlackoutHandler::lamps)
      .Field("dimmedBrightness", &LightsBlackoutHandler::dimmedBrightness);
  // All three are plain strings, so nothing is loaded by binding them; the material is looked up
  // at the first On or Off.
  registry.Register<Negatoscope>("Negatoscope")
      .Field("negatoscope", &Negatoscope::negatoscope)
      .Field("lightTexture", &Negatoscope::lightTexture)
      .Field("darkTexture", &Negatoscope::darkTexture);
  registry.Register<BlackoutIfSameFloor>("BlackoutIfSameFloor");
  registry.Register<Lamp>("Lamp");
}
