/*
 * Follows a piece of meat from the throw or the map to its end: luring the dog, running out of
 * time, being picked up and thrown again, and the button that offers it. The fixture loads the
 * test hall, optionally with a dog, and builds pieces by hand with a scent trigger around them.
 * Tests then step game time and read the dog's state, the piece's flags and the log of posted
 * messages. The current enemy is global session state, so it is set before the objects that depend
 * on it are created.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneFile.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/common/GameSession.h"
#include "game/localization/ScriptLocalization.h"
#include "game/monsters/DogManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/RegisterRenderComponents.h"
#include "game/world/Meat.h"
#include "game/world/MeatButton.h"
#include "game/world/MeatDogTrigger.h"
#include "game/world/MeatManager.h"
#include "game/world/RegisterWorldComponents.h"
#include "tests/game/monsters/MonsterTest.h"

namespace {

using State = DogManager::State;
using monster_test::kBehindWall;
using monster_test::kMonsterStart;

class MeatTest : public monster_test::MonsterTest {
 protected:
  // Makes the dog the enemy by default; a test about another match overrides it before it creates
  // its pieces or buttons.
  void SetUp() override {
    MonsterTest::SetUp();
    engine::LayerMask::Define(8, "Interactable");
    GameSession::enemy = Enemy::Dog;
  }

  // Places the dog and then posts the activation, with a frame for it to take effect. The post has
  // to follow the load, since the dog must exist to hear it.
  void LoadDog() {
    LoadHall({}, [this](engine::Scene& s) { dog_ = &MakeMonster<DogManager>(s, "Enemy_Dog"); });
    Messenger::Post(Messages::MONSTER_ACTIVATED);
    Frames(1);
  }

  // A piece as the meat button throws it: a body, its scent and the tappable part.
  static Meat& MakePiece(engine::Vector3 at, bool thrown = true) {
    engine::GameObject& piece = engine::GameObject::Create("Piece");
    // Kept inactive while it is put together and switched on last, so whatever runs on activation
    // finds the parent, the thrown flag and the scent's links already set.
    piece.SetActive(false);
    piece.GetTransform().SetPosition(at);
    // Without gravity the piece stays at the height it was placed at, which keeps distances to the
    // dog predictable.
    piece.AddComponent<engine::Rigidbody>().useGravity = false;
    piece.AddComponent<engine::SphereCollider>().radius = 0.12f;
    auto& meat = piece.AddComponent<Meat>();
    meat.parent = &piece;
    meat.thrown = thrown;
    engine::GameObject& scent = engine::GameObject::Create("Scent");
    // With false the scent keeps its zero local offset and so sits centred on the piece, not at
    // the world's origin.
    scent.GetTransform().SetParent(&piece.GetTransform(), false);
    auto& sphere = scent.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 1.6f;
    auto& trigger = scent.AddComponent<MeatDogTrigger>();
    trigger.parent = &piece;
    trigger.meatInteraction = &meat;
    piece.SetActive(true);
    return meat;
  }

  // The game's dog: a low body on the monster's layer with its sight point inside, so a ray
  // towards the sight point ends in the dog.
  void GiveTheDogABody() {
    auto& body = dog_->GetGameObject().AddComponent<engine::CapsuleCollider>();
    body.center = {0, 0.6f, 0};
    body.radius = 0.35f;
    body.height = 1.2f;
    // The capsule reaches from 0 to 1.2 m with a radius of 0.35 m, so a point 0.75 m up and 0.25 m
    // forward is inside it.
    dog_->raycastOrigin->SetLocalPosition({0, 0.75f, 0.25f});
  }

  engine::Vector3 DogPosition() const { return dog_->GetTransform().Position(); }

  // Null until a test has loaded a hall with a dog; the helpers above dereference it unchecked.
  DogManager* dog_ = nullptr;
};

TEST_F(MeatTest, ADogThatSeesAThrownPieceGoesForItAndEatsStandingStill) {
  LoadDog();
  GiveTheDogABody();
  // 1.2 m ahead and 0.3 m up is about 1.24 m from the dog's origin, inside the 1.6 m scent.
  Meat& piece = MakePiece(DogPosition() + dog_->GetTransform().Forward() * 1.2f + engine::Vector3{0, 0.3f, 0});
  Seconds(0.1);
  EXPECT_EQ(Count(Posts(), "MEAT_CONSUMED"), 1u);
  EXPECT_FALSE(piece.canBeCollected);
  ASSERT_TRUE(RunUntil([this] { return dog_->state == State::Eating; }, 1));
  Seconds(0.4);  // the first quarter second it still walks up to the piece
  const engine::Vector3 eatingAt = DogPosition();
  // Brings the time since the dog began eating to about 6.9 s. It must still be eating and have
  // drifted less than 5 cm; 0.6 s later the meal is over, so its end lies between 6.9 and 7.5 s.
  Seconds(6.5);
  EXPECT_LT(engine::Vector3::Distance(DogPosition(), eatingAt), 0.05f);
  EXPECT_EQ(dog_->state, State::Eating);
  Seconds(0.6);
  EXPECT_EQ(dog_->state, State::Patrolling);
  EXPECT_FALSE(piece.GetGameObject().ActiveSelf());  // gone 2 s after the dog took it
}

TEST_F(MeatTest, APieceTheDogCannotSeeThroughAWallDoesNotLureIt) {
  LoadHall({}, [this](engine::Scene& s) { dog_ = &MakeMonster<DogManager>(s, "Enemy_Dog", {-15, 0, -0.8f}); });
  GiveTheDogABody();
  // The piece is 1.4 m from the dog along z, less than the scent's 1.6 m, so the scent alone would
  // give it away and only the sight check can hold the dog back.
  Meat& piece = MakePiece({-15, 0.3f, 0.6f});  // its scent reaches over the wall to the dog
  Seconds(0.2);
  EXPECT_EQ(Count(Posts(), "MEAT_CONSUMED"), 0u);
  EXPECT_TRUE(piece.canBeCollected);
}

// A thrown piece lasts 7 s (2 s once the dog has it); a piece of the map stays for the dog and
// is gone 7 s into a match against any other monster.
TEST_F(MeatTest, PiecesLastAsLongAsTheMatchNeedsThem) {
  const struct {
    const char* what;
    Enemy enemy;
    bool thrown;
    bool there;  // after 7.1 s
  } cases[] = {{"thrown for the dog", Enemy::Dog, true, false},
               {"lying for the dog", Enemy::Dog, false, true},
               {"lying, Krasue match", Enemy::Krasue, false, false},
               {"thrown, Krasue match", Enemy::Krasue, true, false}};
  LoadHall();
  for (const auto& c : cases) {
    GameSession::enemy = c.enemy;
    Meat& piece = MakePiece({5, 0.3f, 5}, c.thrown);
    // Checks at 6.9 s and again at 7.1 s, so a lifetime that is a little too short fails as surely
    // as one too long.
    Seconds(6.9);
    EXPECT_TRUE(piece.GetGameObject().ActiveSelf()) << c.what;
    Seconds(0.2);
    EXPECT_EQ(piece.GetGameObject().ActiveSelf(), c.there) << c.what;
  }
}

// With the game's own thrown piece.
TEST_F(MeatTest, PickedUpPiecesAreCountedAndThrownAheadOfThePlayer) {
  // The registry is shared by the whole process, so a static initialiser fills it just once even
  // if this test runs repeatedly.
  static const bool registered = [] {
    auto& registry = engine::ComponentRegistry::Instance();
    engine::RegisterRenderComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    RegisterWorldComponents(registry);
    return true;
  }();
  (void)registered;
  const char* content = std::getenv("HORROR_CONTENT_DIR");
  ASSERT_TRUE(content) << "run by ctest, which names the content folder";
  // Has to be set before the throw below, which creates "ThrownMeat" from the content folder.
  engine::PrefabLibrary::SetContentFolder(content);
  LoadHall();
  auto& meat = engine::GameObject::Create("MeatManager").AddComponent<MeatManager>();
  meat.meat = {"ThrownMeat"};
  Frames(1);
  meat.LeaveMeat();  // nothing to throw
  EXPECT_EQ(Count(Posts(), "MEAT_LEFT"), 0u);
  for (int i = 0; i < 2; ++i) MakePiece({-15, 0.3f, 5}, false).Clicked();
  EXPECT_EQ(meat.GetAvailableMeat(), 2);
  // Two pickups but one hint: it is shown for the first piece only. The log holds a message's
  // argument as JSON, so the expected text is dumped the same way to get its quotes.
  EXPECT_EQ(Count(Posts(), "FEEDBACK_LABEL " + nlohmann::json(ScriptLocalization::PressTheMeatButton()).dump()), 1u);
  meat.LeaveMeat();
  EXPECT_EQ(meat.GetAvailableMeat(), 1);
  EXPECT_EQ(Count(Posts(), "MEAT_LEFT"), 1u);
  // The suffix marks an instance made from the prefab, which tells it apart from the hand-built
  // pieces named "Piece".
  engine::GameObject* thrown = engine::GameObject::Find("ThrownMeat(Clone)");
  ASSERT_TRUE(thrown);
  Seconds(0.5);
  const engine::Transform& player = Player().GetTransform();
  // Projecting the offset on the player's forward direction counts only the distance ahead, so
  // sideways movement does not help the piece pass.
  const float ahead = engine::Vector3::Dot(thrown->GetTransform().Position() - player.Position(), player.Forward());
  EXPECT_GT(ahead, 2.f);  // thrown, not dropped
}

TEST_F(MeatTest, TheMeatButtonIsThereOnlyInDogMode) {
  for (Enemy enemy : {Enemy::Dog, Enemy::Krasue, Enemy::Enemy_D1}) {
    GameSession::enemy = enemy;
    engine::GameObject& button = engine::GameObject::Create("MeatButton");
    button.AddComponent<engine::Button>();
    button.AddComponent<MeatButton>();
    // Checked with no frame in between: the button must have hidden itself by the time its
    // component is added.
    EXPECT_EQ(button.ActiveSelf(), enemy == Enemy::Dog) << EnumName(enemy);
  }
}

}  // namespace
