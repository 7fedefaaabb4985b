#pragma once
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

// One reference field: lets a visitor point it at an object of the scene, or read where it points.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    // Points the field at target, or at the component of the field's type on it (the one named
    // componentType when that is not empty). Null clears the field. False when nothing on target fits.
    virtual bool Bind(GameObject* target, std::string_view componentType) = 0;
    // Points the field at exactly this object or component (copying a field); false when it does not fit.
    virtual bool BindExact(GameObject* object, Component* component) = 0;
    // Where the field points: the object, and the component when the field holds one.
    virtual GameObject* TargetObject() const = 0;
    virtual Component* TargetComponent() const = 0;
};

// A list field, seen one element at a time.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual size_t size() const = 0;
    virtual void Resize(size_t count) = 0;
};
class RefListAccess : public ListAccess {
public:
    virtual RefSlot& At(size_t i) = 0;
};
class FieldVisitor;
// A nested record (anything with its own Fields(FieldVisitor&)), alone or in a list.
class StructAccess {
public:
    virtual ~StructAccess() = default;
    virtual void Visit(FieldVisitor& visitor) = 0;
};
class StructListAccess : public ListAccess {
public:
    virtual void VisitAt(size_t i, FieldVisitor& visitor) = 0;
};

template <class S>
concept FieldRecord = requires(S& s, FieldVisitor& v) { s.Fields(v); } && !std::is_base_of_v<Component, S>;

// Walks the declared fields of a component: one visitor reads them from a template, another writes a
// dump, another copies them into a clone. Every component declares its fields once, in
// Fields(FieldVisitor&), with v.Field("name", member), v.Asset(...) for resource paths and v.Enum(...).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vector2& value) = 0;
    virtual void Field(const char* name, Vector3& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<Vector2>& value) = 0;
    virtual void Field(const char* name, std::vector<Vector3>& value) = 0;
    virtual void Field(const char* name, std::vector<Color>& value) = 0;
    // Resource paths of assets (sprites, clips, skeleton data, other templates): text that must stay
    // inside the assets, which loading checks.
    virtual void Asset(const char* name, std::string& path) = 0;
    virtual void Asset(const char* name, std::vector<std::string>& paths) = 0;
    // An enumeration stored by value name; names[i] is the name of value i.
    virtual void EnumField(const char* name, int& value, std::span<const char* const> names) = 0;
    // A reference to another object or component of the same template (or null), alone or in a list.
    virtual void RefField(const char* name, RefSlot& slot) = 0;
    virtual void RefListField(const char* name, RefListAccess& list) = 0;
    virtual void StructField(const char* name, StructAccess& record) = 0;
    virtual void StructListField(const char* name, StructListAccess& list) = 0;

    template <class T>
    void Field(const char* name, Ref<T>& ref);
    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& refs);
    template <FieldRecord S>
    void Field(const char* name, S& record);
    template <FieldRecord S>
    void Field(const char* name, std::vector<S>& records);

    template <class E>
        requires std::is_enum_v<E>
    void Enum(const char* name, E& value, std::span<const char* const> names) {
        int v = static_cast<int>(value);
        EnumField(name, v, names);
        value = static_cast<E>(v);
    }
    template <class E>
        requires std::is_enum_v<E>
    void Enum(const char* name, E& value, std::initializer_list<const char*> names) {
        Enum(name, value, std::span<const char* const>(names.begin(), names.size()));
    }
    template <class E>
        requires std::is_enum_v<E>
    void Enum(const char* name, E& value, const std::vector<std::string>& names) {
        std::vector<const char*> pointers;
        pointers.reserve(names.size());
        for (auto& n : names) pointers.push_back(n.c_str());
        Enum(name, value, std::span<const char* const>(pointers));
    }
};

namespace field_detail {
template <class T>
class RefSlotOf final : public RefSlot {
public:
    explicit RefSlotOf(Ref<T>* ref = nullptr) : ref_(ref) {}
    void Point(Ref<T>* ref) { ref_ = ref; }
    bool Bind(GameObject* target, std::string_view componentType) override {
        if (!target) {
            *ref_ = nullptr;
            return true;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!componentType.empty()) return false;
            *ref_ = target;
            return true;
        } else {
            for (auto& c : target->components()) {
                if (!componentType.empty() && componentType != c->TypeName()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    *ref_ = t;
                    return true;
                }
            }
            return false;
        }
    }
    bool BindExact(GameObject* object, Component* component) override {
        if constexpr (std::is_same_v<T, GameObject>) {
            *ref_ = object;
            return true;
        } else {
            T* t = dynamic_cast<T*>(component);
            *ref_ = t;
            return t || !component;
        }
    }
    GameObject* TargetObject() const override {
        if constexpr (std::is_same_v<T, GameObject>) {
            return ref_->Get();
        } else {
            T* t = ref_->Get();
            return t ? &t->gameObject() : nullptr;
        }
    }
    Component* TargetComponent() const override {
        if constexpr (std::is_same_v<T, GameObject>)
            return nullptr;
        else
            return ref_->Get();
    }

private:
    Ref<T>* ref_;
};

template <class T>
class RefListOf final : public RefListAccess {
public:
    explicit RefListOf(std::vector<Ref<T>>& refs) : refs_(refs) {}
    size_t size() const override { return refs_.size(); }
    void Resize(size_t count) override { refs_.resize(count); }
    RefSlot& At(size_t i) override {
        slot_.Point(&refs_[i]);
        return slot_;
    }

private:
    std::vector<Ref<T>>& refs_;
    RefSlotOf<T> slot_;
};

template <class S>
class StructOf final : public StructAccess {
public:
    explicit StructOf(S& record) : record_(record) {}
    void Visit(FieldVisitor& visitor) override { record_.Fields(visitor); }

private:
    S& record_;
};

template <class S>
class StructListOf final : public StructListAccess {
public:
    explicit StructListOf(std::vector<S>& records) : records_(records) {}
    size_t size() const override { return records_.size(); }
    void Resize(size_t count) override { records_.resize(count); }
    void VisitAt(size_t i, FieldVisitor& visitor) override { records_[i].Fields(visitor); }

private:
    std::vector<S>& records_;
};
}  // namespace field_detail

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref) {
    field_detail::RefSlotOf<T> slot(&ref);
    RefField(name, slot);
}
template <class T>
void FieldVisitor::Field(const char* name, std::vector<Ref<T>>& refs) {
    field_detail::RefListOf<T> list(refs);
    RefListField(name, list);
}
template <FieldRecord S>
void FieldVisitor::Field(const char* name, S& record) {
    field_detail::StructOf<S> access(record);
    StructField(name, access);
}
template <FieldRecord S>
void FieldVisitor::Field(const char* name, std::vector<S>& records) {
    field_detail::StructListOf<S> access(records);
    StructListField(name, access);
}
