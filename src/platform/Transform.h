#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

// Position, rotation about z (degrees) and scale, relative to the parent; world values are derived.
class Transform final : public Component {
public:
    COMPONENT_TYPE(Transform)

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Product of the scales up the parent chain.
    Vector3 lossyScale() const;

    // Local point to world and back.
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays, as a re-parented object should not jump.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[i]; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name path "a/b/c"; null when any part is missing.
    Transform* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
