#include "core/DeSpawnByTime.h"

#include "core/SmartPool.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"

namespace {
Routine ReturnLater(Ref<GameObject> self, float seconds) {
    co_await WaitForSeconds{seconds};
    if (SmartPool* pool = SmartPool::Instance(); pool && self) pool->Despawn(*self);
}
}  // namespace

// The wait runs on this component, so it ends when the copy is returned early and a later spawn starts
// a fresh one instead of inheriting the old deadline.
void DeSpawnByTime::OnEnable() { StartRoutine(*this, ReturnLater(Ref<GameObject>(&gameObject()), lifetime)); }

void DeSpawnByTime::Fields(FieldVisitor& v) { v.Field("lifetime", lifetime); }
