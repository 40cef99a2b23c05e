/*
 * Binds the end-of-match components to their scene names, together with the fields a scene may
 * fill in. It keeps no state and works on the registry that RegisterMatchComponents passes in as
 * its last step.
 */
#include "game/match/RegisterResultComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/GameOverButtons.h"
#include "game/match/ReviveManager.h"
#include "game/match/Score.h"
#include "game/match/ScoreDetails.h"
#include "game/match/Share.h"
#include "game/match/ToastLabel.h"

void RegisterResultComponents(engine::ComponentRegistry& registry) {
  // Only the settings of the revive offer are listed. Run state such as reviveCount, isOpen and
  // isOpen2 is public too but left out, so it starts from the defaults in the class. A scene value
  // for maxRevives replaces the default of 6.
  registry.Register<ReviveManager>("ReviveManager")
      .Field("canvas", &ReviveManager::canvas)
      .Field("moreTovisCanvas", &ReviveManager::moreTovisCanvas)
      .Field("joy", &ReviveManager::joy)
      .Field("internetRequiredWindow", &ReviveManager::internetRequiredWindow)
      .Field("cancelButton", &ReviveManager::cancelButton)
      .Field("closeTovisButton", &ReviveManager::closeTovisButton)
      .Field("maxRevives", &ReviveManager::maxRevives);
  // The order of the objects under Enemys matters: Score shows the entry at picture number minus
  // one, so an entry inserted in the middle shifts every monster after it. bagsCollectedStart
  // counts only while no lifetime count is stored.
  registry.Register<Score>("Score")
      .Field("normalPanel", &Score::normalPanel)
      .Field("endlessPanel", &Score::endlessPanel)
      .Field("currentTime", &Score::currentTime)
      .Field("bestTimeLabel", &Score::bestTimeLabel)
      .Field("endlessScore", &Score::endlessScore)
      .Field("endlessBestScore", &Score::endlessBestScore)
      .Field("doubleYourScore", &Score::doubleYourScore)
      .Field("mansionBackground", &Score::mansionBackground)
      .Field("hospitalBackground", &Score::hospitalBackground)
      .Field("enemyCharlie", &Score::enemyCharlie)
      .Field("enemyDog", &Score::enemyDog)
      .Field("Enemys", &Score::Enemys)
      .Field("hospitalUnlockedPanel", &Score::hospitalUnlockedPanel)
      .Field("backToMenuButton", &Score::backToMenuButton)
      .Field("playAgainButton", &Score::playAgainButton)
      .Field("continueButton", &Score::continueButton)
      .Field("goToStoreButton", &Score::goToStoreButton)
      .Field("bagsCollectedStart", &Score::bagsCollectedStart);
  registry.Register<Share>("Share")
      .Field("objectsToHide", &Share::objectsToHide)
      .Field("objectsToShow", &Share::objectsToShow)
      .Field("scorePanel", &Share::scorePanel)
      .Field("button", &Share::button);
  registry.Register<ToastLabel>("ToastLabel").Field("box", &ToastLabel::box).Field("text", &ToastLabel::text);
  registry.Register<ScoreDetails>("ScoreDetails").Field("text", &ScoreDetails::text).Field("location", &ScoreDetails::location);
  registry.Register<GameOverButtons>("GameOverButtons")
      .Field("panelNormal", &GameOverButtons::panelNormal)
      .Field("panelHalloween", &GameOverButtons::panelHalloween)
      .Field("playAgainButton", &GameOverButtons::playAgainButton)
      .Field("backToMenuButton", &GameOverButtons::backToMenuButton)
      .Field("goToStoreButton", &GameOverButtons::goToStoreButton);
}
