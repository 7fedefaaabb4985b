#pragma once
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class GameObject;

// Takes a snapshot of a component's declared fields in visit order and plays it back into another
// component of the same type: the copy step of cloning a scene object, and typed reads of a field.
class FieldRecorder {
public:
    struct RefTarget {
        GameObject* object = nullptr;
        Component* component = nullptr;  // null for an object reference
    };
    using RefMap = std::function<RefTarget(RefTarget)>;

    void Record(Component& component);
    // Plays the snapshot into component; each reference goes through map (a clone points references inside
    // the copied tree at the copies).
    void Replay(Component& component, const RefMap& map) const;
    // A top-level field's value (enumerations as int, references as RefTarget); empty when not recorded.
    std::any Get(std::string_view field) const;

private:
    friend class RecordingVisitor;
    friend class ReplayVisitor;
    struct Entry {
        std::string name;  // nested values carry their parent's name as a prefix
        std::any value;
    };
    std::vector<Entry> entries_;
};
