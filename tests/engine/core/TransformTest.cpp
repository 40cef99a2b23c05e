/*
 * Checks a transform's hierarchy maths through its public calls, with objects that each test makes
 * in a fresh fixture. Poses are set in world or local space, links are changed with SetParent, and
 * the other space is read back to see that the two agree. Positions and angles are compared within
 * 1e-4, since they pass through rotations; identities of parents and found children are compared
 * by address.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public testing::EngineTest {
 protected:
  Transform& Make(const char* name) { return GameObject::Create(name).GetTransform(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildFollowsParentPoseAndScale) {
  Transform& parent = Make("P");
  Transform& child = Make("C");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  // Forward of the parent is +X; the child sits 2 m along it.
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  // The inverse undoes all three parts of the parent's pose: 12 - 10 leaves 2 along +X, the turn
  // brings that back to +Z, and the scale of 2 makes it 1.
  ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAskedNot) {
  Transform& parent = Make("P");
  parent.SetPosition({0, 5, 0});
  parent.SetEulerAngles({0, 45, 0});
  Transform& a = Make("A");
  a.SetPosition({1, 2, 3});
  a.SetParent(&parent);
  ExpectNear(a.Position(), {1, 2, 3});
  EXPECT_EQ(a.Rotation(), Quaternion::Identity());
  Transform& b = Make("B");
  b.SetPosition({1, 2, 3});
  b.SetParent(&parent, false);
  ExpectNear(b.LocalPosition(), {1, 2, 3});
  // Detaching keeps the world pose too, and leaves b as the parent's one child.
  a.SetParent(nullptr);
  ExpectNear(a.Position(), {1, 2, 3});
  EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(TransformTest, CyclesAreRefused) {
  Transform& a = Make("A");
  Transform& b = Make("B");
  b.SetParent(&a);
  // This would close a loop of a under b under a, so the call changes nothing and the first link
  // stands.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST_F(TransformTest, FindWalksPathsOfChildNames) {
  Transform& root = Make("Root");
  Transform& mid = Make("Mid");
  Transform& leaf = Make("Leaf");
  mid.SetParent(&root);
  leaf.SetParent(&mid);
  EXPECT_EQ(root.Find("Mid/Leaf"), &leaf);
  // A path starts at the direct children; Leaf is a grandchild, so its bare name finds nothing.
  EXPECT_EQ(root.Find("Leaf"), nullptr);
  EXPECT_EQ(&leaf.Root(), &root);
  EXPECT_TRUE(leaf.IsChildOf(root));
}

TEST_F(TransformTest, LookAtAndTranslateUseTheLeftHandedFrame) {
  Transform& t = Make("T");
  t.LookAt({5, 0, 0});
  ExpectNear(t.EulerAngles(), {0, 90, 0});
  t.Translate({0, 0, 2});  // along its own forward
  ExpectNear(t.Position(), {2, 0, 0});
  // Taking 90 degrees off the yaw LookAt gave leaves 0, which faces +Z again.
  t.Rotate({0, -90, 0});
  ExpectNear(t.Forward(), {0, 0, 1});
}

}  // namespace
}  // namespace engine
