/*
 * Turns Bullet's contact points into enter, stay and exit calls on components. Update first scans
 * the manifolds into two ordered tables of pairs, marking each pair with the number of the scan
 * that saw it. It then walks the tables: a pair with the current mark enters or stays, and one
 * with an old mark is erased, with an exit if its enter went out. The calls run game code that can
 * remove colliders during the walk, so erasures_ tells Dispatch when its next iterator may be
 * gone. For a removed collider, Forget drops the pairs and returns the exits as notices for Send.
 */
#include "engine/physics/detail/Contacts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// Resting contact wobbles around zero; a collision lasts until they are this far apart.
constexpr float kContactSlop = 0.01f;
constexpr size_t kMaxContacts = 4;

uint64_t Key(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }
uint32_t Lo(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t Hi(uint64_t key) { return static_cast<uint32_t>(key); }

// Every live component of the object, in order. A call may switch the object off, or even free
// it (a scene loaded on the spot), so `alive` is asked again before each one.
template <class Alive, class Call>
void CallEach(GameObject& target, const WorldImpl& world, Alive alive, Call call) {
  if (!alive() || world.Silenced(target)) return;
  // The order of the tests matters: alive() comes before target is touched, as the object may have
  // been freed. The size is read again each round because a call can add or remove components.
  for (size_t i = 0; alive() && target.ActiveInHierarchy() && i < target.Components().size(); ++i) {
    Component& component = *target.Components()[i];
    if (component.IsActiveAndEnabled()) call(component);
  }
}

// Collisions have no stay call, so whatever is not an enter counts as an exit here; Dispatch never
// passes Stay for them.
void Invoke(PairKind kind, Phase phase, Component& component, Collider& other, const Collision& collision) {
  if (kind == PairKind::Trigger) {
    switch (phase) {
      case Phase::Enter:
        component.OnTriggerEnter(other);
        break;
      case Phase::Stay:
        component.OnTriggerStay(other);
        break;
      case Phase::Exit:
        component.OnTriggerExit(other);
        break;
    }
  } else if (phase == Phase::Enter) {
    component.OnCollisionEnter(collision);
  } else {
    component.OnCollisionExit(collision);
  }
}

// A collider on a child of a rigidbody also speaks for the rigidbody's object.
template <class Alive, class Call>
void CallBothObjects(Collider& self, Rigidbody* body, const WorldImpl& world, Alive alive, Call call) {
  GameObject& own = self.GetGameObject();
  // Null when the body sits on the collider's own object, which would otherwise be told twice.
  GameObject* bodyObject = body && &body->GetGameObject() != &own ? &body->GetGameObject() : nullptr;
  CallEach(own, world, alive, call);
  if (bodyObject) CallEach(*bodyObject, world, alive, call);
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
  // The scan is finished before any call goes out, because calls may change the world whose
  // manifolds it reads.
  Scan(dispatcher);
  Dispatch(PairKind::Trigger);
  Dispatch(PairKind::Collision);
}

void ContactTracker::Scan(btDispatcher& dispatcher) {
  // A new number makes every pair's mark old at once, with no flags to clear.
  ++scan_;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Between two single colliders every point names the same pair; a compound's name its parts.
    const bool onePair =
        manifold->getBody0()->getUserIndex() == kShapeTag && manifold->getBody1()->getUserIndex() == kShapeTag;
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      ShapeRecord* r0 = world_.PartOf(manifold->getBody0(), point.m_index0);
      ShapeRecord* r1 = world_.PartOf(manifold->getBody1(), point.m_index1);
      if (r0 && r1 && r0 != r1 && Touch(*r0, *r1, point) && onePair) break;
    }
  }
}

// Records one contact point. True means further points of the same pair would add nothing in this
// scan; false asks for more, since another point may lie closer or fill the contact list.
bool ContactTracker::Touch(ShapeRecord& r0, ShapeRecord& r1, const btManifoldPoint& point) {
  const bool trigger = r0.IsTrigger() || r1.IsTrigger();
  // Two solid shapes make a pair only when at least one has the Child role.
  if (!trigger && r0.role != Role::Child && r1.role != Role::Child) return true;
  // Triggers need a real overlap, solid shapes may be just apart: a gap of 0.005 counts as a
  // collision but not as a trigger touch.
  if (point.getDistance() >= (trigger ? 0.f : kContactSlop)) return false;
  // Ordering by slot gives a pair one key however Bullet lists it: slots 7 and 3 always give 3 in
  // the high half and 7 in the low.
  const bool zeroIsA = r0.slot < r1.slot;
  ShapeRecord& a = zeroIsA ? r0 : r1;
  ShapeRecord& b = zeroIsA ? r1 : r0;
  // These indices must match the values of PairKind, by which Dispatch picks its table.
  Table& table = tables_[trigger ? 0 : 1];
  auto [it, added] = table.try_emplace(Key(a.slot, b.slot));
  PairState& state = it->second;
  if (added) {
    ++a.pairCount;
    ++b.pairCount;
    // Decided once, when the pair appears, and kept for as long as it lasts.
    state.ignored = Related(a, b);
  }
  state.seenIn = scan_;
  // Points are gathered only for a collision that has not been announced, as its enter is the one
  // call that carries them.
  if (trigger || state.announced || state.contacts.size() >= kMaxContacts) return true;
  // Bullet's normal points from body 1 to body 0; ours pushes A away.
  const btVector3 normal = zeroIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
  state.contacts.push_back({FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), FromBt(normal),
                            point.getDistance()});
  return false;
}

bool ContactTracker::Related(const ShapeRecord& a, const ShapeRecord& b) const {
  // Two colliders without a body both hold null here, which must not make them related.
  if (a.body && a.body == b.body) return true;
  const Transform& ta = a.collider->GetTransform();
  const Transform& tb = b.collider->GetTransform();
  return ta.IsChildOf(tb) || tb.IsChildOf(ta);
}

void ContactTracker::Dispatch(PairKind kind) {
  Table& table = tables_[static_cast<size_t>(kind)];
  for (auto it = table.begin(); it != table.end();) {
    const uint64_t key = it->first;
    PairState& state = it->second;
    const ShapeRecord& a = *world_.ShapeAt(Lo(key));
    const ShapeRecord& b = *world_.ShapeAt(Hi(key));
    auto next = std::next(it);
    if (state.seenIn != scan_) {
      // Read before Erase destroys the state. A pair that never sent an enter owes no exit.
      const bool owed = state.announced && !state.ignored;
      Erase(table, it);
      // Counted after this pair's own erase, so a difference later on comes from the calls alone.
      const uint64_t erasures = erasures_;
      if (owed) {
        Call(kind, Phase::Exit, a, b, {});
        // A's calls may have taken B out of the world; its exits went out then.
        if (world_.Holds(b.slot, b.generation) && world_.Holds(a.slot, a.generation)) Call(kind, Phase::Exit, b, a, {});
      }
      it = erasures == erasures_ ? next : table.upper_bound(key);
      continue;
    }
    if (state.ignored || (state.announced && kind == PairKind::Collision)) {
      it = next;
      continue;
    }
    const Phase phase = state.announced ? Phase::Stay : Phase::Enter;
    // Moved out before the calls, which may erase the pair and the state with it.
    std::vector<ContactPoint> contacts = std::move(state.contacts);
    state.contacts.clear();
    // Set before the calls too, so that a collider removed during an enter is still owed its exit
    // in Forget.
    state.announced = true;
    const uint64_t erasures = erasures_;
    // A gets a copy of the contacts; B then gets the same points with the normals turned, (0, 1,
    // 0) becoming (0, -1, 0).
    Call(kind, phase, a, b, contacts);
    // Unless A's calls took a side out of the world, which already sent the exits.
    if (erasures == erasures_ || table.contains(key)) {
      for (ContactPoint& contact : contacts) contact.normal = -contact.normal;
      Call(kind, phase, b, a, std::move(contacts));
    }
    // Calls that dropped pairs may have dropped the next one too: find the way on again.
    it = erasures == erasures_ ? next : table.upper_bound(key);
  }
}

void ContactTracker::Call(PairKind kind, Phase phase, const ShapeRecord& to, const ShapeRecord& other,
                          std::vector<ContactPoint> contacts) const {
  // Copied by value, because the calls may free or reuse either record while alive still has to
  // ask about the old entries.
  const uint32_t toSlot = to.slot;
  const uint32_t toGeneration = to.generation;
  const uint32_t otherSlot = other.slot;
  const uint32_t otherGeneration = other.generation;
  Collider& otherCollider = *other.collider;
  Collision collision;
  if (kind == PairKind::Collision)
    collision = {&otherCollider, world_.VelocityOf(other) - world_.VelocityOf(to), std::move(contacts)};
  auto alive = [&] { return world_.Holds(toSlot, toGeneration) && world_.Holds(otherSlot, otherGeneration); };
  CallBothObjects(*to.collider, to.body ? to.body->rigidbody : nullptr, world_, alive,
                  [&](Component& component) { Invoke(kind, phase, component, otherCollider, collision); });
}

void ContactTracker::Erase(Table& table, Table::iterator it) {
  // Undoes the counts raised in Touch, and needs the key, so it comes before the erase.
  --world_.ShapeAt(Lo(it->first))->pairCount;
  --world_.ShapeAt(Hi(it->first))->pairCount;
  table.erase(it);
  ++erasures_;
}

// Sends nothing itself: the caller gets two exits for each pair that had entered, one for either
// side, and can deliver them later.
std::vector<Notice> ContactTracker::Forget(ShapeRecord& record) {
  std::vector<Notice> exits;
  // Each erase lowers pairCount, so a record whose pairs were all triggers never walks the
  // collision table.
  for (size_t kind = 0; kind < 2 && record.pairCount > 0; ++kind) {
    Table& table = tables_[kind];
    for (auto it = table.begin(); it != table.end();) {
      const uint64_t key = it->first;
      if (Lo(key) != record.slot && Hi(key) != record.slot) {
        ++it;
        continue;
      }
      const ShapeRecord& other = *world_.ShapeAt(Lo(key) == record.slot ? Hi(key) : Lo(key));
      if (it->second.announced && !it->second.ignored) {
        exits.push_back(Make(static_cast<PairKind>(kind), Phase::Exit, other, record));
        exits.push_back(Make(static_cast<PairKind>(kind), Phase::Exit, record, other));
      }
      auto next = std::next(it);
      Erase(table, it);
      it = next;
    }
  }
  return exits;
}

Notice ContactTracker::Make(PairKind kind, Phase phase, const ShapeRecord& to, const ShapeRecord& other) const {
  Notice notice;
  notice.kind = kind;
  notice.phase = phase;
  notice.to = {to.collider, to.body ? to.body->rigidbody : nullptr};
  notice.other = {other.collider, other.body ? other.body->rigidbody : nullptr};
  // Worked out now, since the bodies may be gone by the time the notice is sent.
  if (kind == PairKind::Collision) notice.relativeVelocity = world_.VelocityOf(other) - world_.VelocityOf(to);
  return notice;
}

void ContactTracker::Send(const Notice& notice) const {
  Collider* self = notice.to.collider.Get();
  if (!self) return;
  // The other collider may be null here, but then alive() fails before any component is called.
  const Collision collision{notice.other.collider.Get(), notice.relativeVelocity, notice.contacts};
  auto alive = [&] { return notice.to.collider && notice.other.collider; };
  CallBothObjects(*self, notice.to.body.Get(), world_, alive, [&](Component& component) {
    Invoke(notice.kind, notice.phase, component, *notice.other.collider, collision);
  });
}

}  // namespace engine::detail
