#pragma once
// Which colliders touch from one fixed step to the next, and the enter, stay and exit calls
// that follow. A pair is keyed by the two entries' slots, lower first; the lower is side A.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/Records.h"

class btDispatcher;
class btManifoldPoint;

namespace engine::detail {

class WorldImpl;

enum class PairKind : uint8_t { Trigger, Collision };
enum class Phase : uint8_t { Enter, Stay, Exit };

// One side of a pair, held so that it reads as gone once its object is freed.
struct Side {
  Ref<Collider> collider;
  Ref<Rigidbody> body;
};

struct Notice {
  PairKind kind = PairKind::Trigger;
  Phase phase = Phase::Exit;
  Side to;
  Side other;
  Vector3 relativeVelocity;  // the other's minus the receiver's
  std::vector<ContactPoint> contacts;
};

class ContactTracker {
 public:
  explicit ContactTracker(WorldImpl& world) : world_(world) {}

  // Reads the touching pairs off the dispatcher's contact manifolds, then makes the calls.
  void Update(btDispatcher& dispatcher);
  // Drops the pairs of an entry that is leaving; returns the exits owed, to send once it is gone.
  std::vector<Notice> Forget(ShapeRecord& record);
  void Send(const Notice& notice) const;

 private:
  struct PairState {
    uint64_t seenIn = 0;                 // the last scan that found them touching
    bool announced = false;              // enter was sent, so an exit is owed
    bool ignored = false;                // parts of one object tree never touch each other
    std::vector<ContactPoint> contacts;  // collisions, until the enter is sent; normals push A
  };
  using Table = std::map<uint64_t, PairState>;

  void Scan(btDispatcher& dispatcher);
  // True once the manifold has nothing more to tell about the pair.
  bool Touch(ShapeRecord& r0, ShapeRecord& r1, const btManifoldPoint& point);
  void Dispatch(PairKind kind);
  void Erase(Table& table, Table::iterator it);
  Notice Make(PairKind kind, Phase phase, const ShapeRecord& to, const ShapeRecord& other) const;
  // The calls of a step, to a side that is registered: its registration vouches for it.
  void Call(PairKind kind, Phase phase, const ShapeRecord& to, const ShapeRecord& other,
            std::vector<ContactPoint> contacts) const;
  bool Related(const ShapeRecord& a, const ShapeRecord& b) const;

  WorldImpl& world_;
  Table tables_[2];
  uint64_t erasures_ = 0;  // tells a walk over a table that a call changed it
  uint64_t scan_ = 0;
};

}  // namespace engine::detail
