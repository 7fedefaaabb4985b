/*
 * Creates tweens and configures them through small handles. The factory functions in Tweens ask
 * the current engine's TweenManager for a slot, fill in its TweenData and return a handle made of
 * index and generation. The chained setters look that data up again on each call and do nothing
 * when the lookup gives null, so a handle may outlive its tween. Tweens nested in a sequence
 * accept fewer changes, because the sequence controls them. Creating a tween, or killing by
 * target, needs a current engine, while handle calls tolerate having none.
 */
#include "platform/Tween.h"

#include "platform/AnimationCurve.h"
#include "platform/Engine.h"
#include "platform/IColorTarget.h"
#include "platform/Transform.h"
#include "platform/TweenData.h"
#include "platform/TweenSequence.h"

namespace {
TweenManager* Manager() {
    // Null without an engine, which lets handles held through shutdown turn into no-ops.
    return Engine::HasCurrent() ? &Engine::Current().tweens() : nullptr;
}

// Records index and generation instead of a pointer, so a target that has been destroyed can be
// told from a new object in the same slot. The owning object is stored separately, so a tween on a
// component can also be found by its game object.
void SetTarget(TweenData& t, const Object& target, const GameObject* object) {
    t.hasTarget = true;
    t.targetIndex = target.HandleIndex();
    t.targetGeneration = target.HandleGeneration();
    if (object) {
        t.objectIndex = object->HandleIndex();
        t.objectGeneration = object->HandleGeneration();
    }
}

Tween Make(TweenKind kind, Transform& target, Vector3 to, float duration, uint8_t axes, bool local) {
    TweenManager& m = Engine::Current().tweens();
    const uint32_t index = m.Create(kind);
    TweenData& t = m.At(index);
    SetTarget(t, target, &target.gameObject());
    // All three values are copied whatever the axes; the mask tells which ones count, so MoveX can
    // leave zeros in y and z.
    t.to[0] = to.x, t.to[1] = to.y, t.to[2] = to.z;
    t.duration = duration;
    t.axes = axes;
    t.local = local;
    return Tween(index, t.generation);
}

Tween MakeColor(TweenKind kind, IColorTarget& target, Color to, float duration) {
    TweenManager& m = Engine::Current().tweens();
    const uint32_t index = m.Create(kind);
    TweenData& t = m.At(index);
    // This is a raw pointer, so a target that is not a Component must outlive the tween.
    t.colorTarget = &target;
    // Components get the destroyed-target guard; a plain colour holder lives as long as its owner says.
    if (auto* component = dynamic_cast<Component*>(&target))
        SetTarget(t, *component, &component->gameObject());
    t.to[0] = to.r, t.to[1] = to.g, t.to[2] = to.b, t.to[3] = to.a;
    t.duration = duration;
    return Tween(index, t.generation);
}

constexpr uint8_t kXYZ = 0x7, kX = 0x1, kY = 0x2;
}  // namespace

// The one gate from handle to data. Callers must check for null and should fetch the data anew on
// each call rather than keep the pointer.
template <class Self>
TweenData* TweenBase<Self>::Data() const {
    TweenManager* m = Manager();
    return m ? m->Get(index_, generation_) : nullptr;
}

template <class Self>
Self& TweenBase<Self>::SetDelay(float seconds) {
    if (TweenData* t = Data()) t->delay = seconds > 0 ? seconds : 0;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::SetLoops(int count, LoopType type) {
    if (TweenData* t = Data()) {
        // Any negative count is stored as -1, meaning endless, and 0 becomes a single play. Inside
        // a sequence endless also becomes 1, since the sequence needs a finite length.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        if (t->inSequence && t->loops < 0) t->loops = 1;
        t->loopType = type;
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::SetIgnoreTimeScale(bool ignore) {
    if (TweenData* t = Data()) t->ignoreTimeScale = ignore;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenData* t = Data()) t->onUpdate = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::OnComplete(std::function<void()> callback) {
    if (TweenData* t = Data()) t->onComplete = std::move(callback);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::SetLink(GameObject& object) {
    if (TweenData* t = Data()) {
        // A component target stays the target; the link adds the object's lifetime and kill-by-object.
        if (!t->hasTarget)
            SetTarget(*t, object, &object);
        else {
            t->objectIndex = object.HandleIndex();
            t->objectGeneration = object.HandleGeneration();
        }
    }
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::Pause() {
    // A nested tween ignores this, as its sequence drives it.
    if (TweenData* t = Data(); t && !t->inSequence) t->paused = true;
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenBase<Self>::Play() {
    if (TweenData* t = Data()) t->paused = false;
    return static_cast<Self&>(*this);
}

template <class Self>
void TweenBase<Self>::Kill(bool complete) {
    // A nested tween belongs to its sequence; only the sequence can be killed.
    if (TweenData* t = Data(); t && !t->inSequence) Manager()->Kill(index_, complete);
}

// Total running time including delay and loops: delay 0.5 with 3 loops of 2 seconds gives 6.5.
// Endless tweens return -1 and dead handles 0, so check the sign before adding the result to other
// times.
template <class Self>
float TweenBase<Self>::Duration() const {
    TweenData* t = Data();
    if (!t) return 0;
    if (t->loops < 0) return -1;
    const double one = t->kind == TweenKind::Sequence ? t->seqDuration : t->duration;
    return static_cast<float>(t->delay + one * t->loops);
}

// The template bodies live in this .cpp, so both handle types must be instantiated here for other
// files to link. A new handle type needs its own line.
template class TweenBase<Tween>;
template class TweenBase<Sequence>;

// The two SetEase overloads replace each other and the last call wins. A curve set earlier stays
// stored but is switched off by useCurve.
Tween& Tween::SetEase(Ease ease) {
    if (TweenData* t = Data()) {
        t->ease = ease;
        t->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenData* t = Data()) {
        t->curve = curve;
        t->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once the tween has started.
    if (TweenData* t = Data(); t && !t->started) t->relative = relative;
    return *this;
}

// Fills slot 0 alone, the slot in which Rotate, Fade and Number keep their end value.
Tween& Tween::SetFrom(float value) {
    if (TweenData* t = Data()) {
        t->from[0] = value;
        t->fromSet = true;
    }
    return *this;
}

Tween& Tween::SetFrom(Vector3 value) {
    if (TweenData* t = Data()) {
        t->from[0] = value.x, t->from[1] = value.y, t->from[2] = value.z;
        t->fromSet = true;
    }
    return *this;
}

Tween& Tween::SetFrom(Color value) {
    if (TweenData* t = Data()) {
        t->from[0] = value.r, t->from[1] = value.g, t->from[2] = value.b, t->from[3] = value.a;
        t->fromSet = true;
    }
    return *this;
}

namespace Tweens {
Tween Move(Transform& target, Vector3 to, float d) {
    return Make(TweenKind::Move, target, to, d, kXYZ, false);
}
Tween MoveX(Transform& target, float x, float d) {
    return Make(TweenKind::Move, target, {x, 0, 0}, d, kX, false);
}
Tween MoveY(Transform& target, float y, float d) {
    return Make(TweenKind::Move, target, {0, y, 0}, d, kY, false);
}
Tween LocalMove(Transform& target, Vector3 to, float d) {
    return Make(TweenKind::Move, target, to, d, kXYZ, true);
}
Tween LocalMoveX(Transform& target, float x, float d) {
    return Make(TweenKind::Move, target, {x, 0, 0}, d, kX, true);
}
Tween LocalMoveY(Transform& target, float y, float d) {
    return Make(TweenKind::Move, target, {0, y, 0}, d, kY, true);
}

Tween Jump(Transform& target, Vector3 to, float power, int jumps, float d) {
    Tween tween = Make(TweenKind::Jump, target, to, d, kXYZ, false);
    // Make has no jump parameters, so the new tween's data is fetched again by index to add them.
    TweenData& t = Engine::Current().tweens().At(tween.index());
    t.jumpPower = power;
    t.jumpCount = jumps;
    return tween;
}

Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float d) {
    Tween tween = Jump(target, to, power, jumps, d);
    // Reuses the world-space jump and then switches the same tween to local space.
    Engine::Current().tweens().At(tween.index()).local = true;
    return tween;
}

Tween Scale(Transform& target, Vector3 to, float d) {
    // Marked local because Transform has a setter for local scale but none for world scale.
    return Make(TweenKind::Scale, target, to, d, kXYZ, true);
}
Tween Scale(Transform& target, float uniform, float d) {
    return Make(TweenKind::Scale, target, {uniform, uniform, uniform}, d, kXYZ, true);
}
Tween ScaleX(Transform& target, float x, float d) {
    return Make(TweenKind::Scale, target, {x, 0, 0}, d, kX, true);
}
Tween ScaleY(Transform& target, float y, float d) {
    return Make(TweenKind::Scale, target, {0, y, 0}, d, kY, true);
}
Tween Rotate(Transform& target, float deg, float d) {
    // The angle travels in slot 0 under the kX mask; it is in degrees about z, not a turn about
    // the x axis.
    return Make(TweenKind::Rotate, target, {deg, 0, 0}, d, kX, false);
}
Tween LocalRotate(Transform& target, float deg, float d) {
    return Make(TweenKind::Rotate, target, {deg, 0, 0}, d, kX, true);
}

Tween ColorTo(IColorTarget& target, Color to, float d) {
    return MakeColor(TweenKind::Color, target, to, d);
}
Tween Fade(IColorTarget& target, float alpha, float d) {
    // The target alpha sits in slot 0, not in slot 3 where ColorTo puts it.
    return MakeColor(TweenKind::Alpha, target, {alpha, 0, 0, 0}, d);
}

Tween Number(float from, float to, float d, std::function<void(float)> setter) {
    TweenManager& m = Engine::Current().tweens();
    const uint32_t index = m.Create(TweenKind::Number);
    TweenData& t = m.At(index);
    t.from[0] = from;
    t.to[0] = to;
    // There is no object to read a starting value from, so the start is given up front. No target
    // is recorded either; use SetLink to tie the tween to a game object's lifetime.
    t.fromSet = true;
    t.duration = d;
    t.setter = std::move(setter);
    return Tween(index, t.generation);
}

// Works by target instead of by handle, for callers that kept no Tween.
int Kill(GameObject& target, bool complete) {
    return Engine::Current().tweens().KillTarget(target, complete);
}
int Kill(Component& target, bool complete) {
    return Engine::Current().tweens().KillTarget(target, complete);
}
bool IsTweening(GameObject& target) {
    return Engine::Current().tweens().IsTweening(target);
}
}  // namespace Tweens
