/*
 * Copies a component's declared fields into a flat list of typed values and writes such a list
 * back into a component. Both directions run the component's own Fields method, once with a
 * visitor that appends entries and once with one that consumes them. Nothing but the order and the
 * exact value types ties the two together, so for each kind of field both visitors must put and
 * take the same type, in the same sequence. Names serve only for lookup through Get.
 */
#include "platform/FieldRecorder.h"

#include "platform/FieldVisitor.h"

// Must stay a class at global scope: the friend declaration in FieldRecorder names it there and
// opens the private Entry type to it.
class RecordingVisitor final : public FieldVisitor {
public:
    explicit RecordingVisitor(std::vector<FieldRecorder::Entry>& out) : out_(out) {}

    void Field(const char* n, bool& v) override { Put(n, v); }
    void Field(const char* n, int& v) override { Put(n, v); }
    void Field(const char* n, float& v) override { Put(n, v); }
    void Field(const char* n, std::string& v) override { Put(n, v); }
    void Field(const char* n, Vector2& v) override { Put(n, v); }
    void Field(const char* n, Vector3& v) override { Put(n, v); }
    void Field(const char* n, Color& v) override { Put(n, v); }
    void Field(const char* n, std::vector<int>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<float>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<std::string>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<Vector2>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<Vector3>& v) override { Put(n, v); }
    void Field(const char* n, std::vector<Color>& v) override { Put(n, v); }
    void Asset(const char* n, std::string& v) override { Put(n, v); }
    void Asset(const char* n, std::vector<std::string>& v) override { Put(n, v); }
    void EnumField(const char* n, int& v, std::span<const char* const>) override { Put(n, v); }
    // Stores bare pointers, which do not follow the lifetime of their targets, so a snapshot with
    // references should be replayed while those objects still exist.
    void RefField(const char* n, RefSlot& slot) override { Put(n, Target(slot)); }
    void RefListField(const char* n, RefListAccess& list) override {
        std::vector<FieldRecorder::RefTarget> targets;
        for (size_t i = 0; i < list.size(); ++i) targets.push_back(Target(list.At(i)));
        Put(n, std::move(targets));
    }
    void StructField(const char* n, StructAccess& record) override {
        // A marker that takes one place in the list before the record's own fields; the replay
        // side takes a size_t here too.
        Put(n, size_t{1});
        Nested(n, [&] { record.Visit(*this); });
    }
    void StructListField(const char* n, StructListAccess& list) override {
        // The count comes first so that replay can resize the list before visiting its elements. A
        // list "items" of two records with a field "n" gives "items" = 2, then "items[0].n" and
        // "items[1].n".
        Put(n, list.size());
        for (size_t i = 0; i < list.size(); ++i)
            Nested(std::string(n) + "[" + std::to_string(i) + "]", [&] { list.VisitAt(i, *this); });
    }

private:
    static FieldRecorder::RefTarget Target(RefSlot& slot) { return {slot.TargetObject(), slot.TargetComponent()}; }
    // Takes the value by copy, so later changes to the component do not reach the snapshot. The
    // deduced type is the one any_cast must name when reading it back.
    template <class T>
    void Put(const char* n, T value) {
        out_.push_back({prefix_ + n, std::any(std::move(value))});
    }
    template <class F>
    void Nested(const std::string& n, F visit) {
        // Keeps the outer prefix so that fields after the record, and records within records, get
        // the right names.
        std::string saved = prefix_;
        prefix_ += n + ".";
        visit();
        prefix_ = std::move(saved);
    }
    std::vector<FieldRecorder::Entry>& out_;
    std::string prefix_;
};

// Plays entries back in the order they were recorded; a component visits the same fields every time.
class ReplayVisitor final : public FieldVisitor {
public:
    ReplayVisitor(const std::vector<FieldRecorder::Entry>& in, const FieldRecorder::RefMap& map) : in_(in), map_(map) {}

    void Field(const char*, bool& v) override { Take(v); }
    void Field(const char*, int& v) override { Take(v); }
    void Field(const char*, float& v) override { Take(v); }
    void Field(const char*, std::string& v) override { Take(v); }
    void Field(const char*, Vector2& v) override { Take(v); }
    void Field(const char*, Vector3& v) override { Take(v); }
    void Field(const char*, Color& v) override { Take(v); }
    void Field(const char*, std::vector<int>& v) override { Take(v); }
    void Field(const char*, std::vector<float>& v) override { Take(v); }
    void Field(const char*, std::vector<std::string>& v) override { Take(v); }
    void Field(const char*, std::vector<Vector2>& v) override { Take(v); }
    void Field(const char*, std::vector<Vector3>& v) override { Take(v); }
    void Field(const char*, std::vector<Color>& v) override { Take(v); }
    void Asset(const char*, std::string& v) override { Take(v); }
    void Asset(const char*, std::vector<std::string>& v) override { Take(v); }
    void EnumField(const char*, int& v, std::span<const char* const>) override { Take(v); }
    void RefField(const char*, RefSlot& slot) override {
        FieldRecorder::RefTarget t;
        if (Take(t)) Bind(slot, t);
    }
    void RefListField(const char*, RefListAccess& list) override {
        std::vector<FieldRecorder::RefTarget> targets;
        if (!Take(targets)) return;
        // Resizing comes first because At needs an existing element. The list ends up exactly as
        // long as the recorded one, whatever it held before.
        list.Resize(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) Bind(list.At(i), targets[i]);
    }
    void StructField(const char*, StructAccess& record) override {
        size_t one = 0;
        if (Take(one)) record.Visit(*this);
    }
    void StructListField(const char*, StructListAccess& list) override {
        size_t count = 0;
        if (!Take(count)) return;
        list.Resize(count);
        for (size_t i = 0; i < count; ++i) list.VisitAt(i, *this);
    }

private:
    // Hands out the next entry if it holds exactly a T. The pointer form of any_cast gives null on
    // another type instead of throwing, and v is then left untouched.
    template <class T>
    bool Take(T& v) {
        if (next_ >= in_.size()) return false;
        if (const T* value = std::any_cast<T>(&in_[next_].value)) {
            v = *value;
            ++next_;
            return true;
        }
        // Moving to the end makes every later Take fail at the first test, so values cannot slip
        // into the wrong fields after a mismatch.
        next_ = in_.size();  // out of step: leave the rest at its defaults
        return false;
    }
    void Bind(RefSlot& slot, FieldRecorder::RefTarget t) {
        // An empty map would throw when called, so without one the reference is kept as recorded.
        FieldRecorder::RefTarget mapped = map_ ? map_(t) : t;
        slot.BindExact(mapped.object, mapped.component);
    }
    const std::vector<FieldRecorder::Entry>& in_;
    const FieldRecorder::RefMap& map_;
    size_t next_ = 0;
};

void FieldRecorder::Record(Component& component) {
    // Each recording replaces the one before, so one recorder can serve several components in
    // turn.
    entries_.clear();
    RecordingVisitor visitor(entries_);
    component.Fields(visitor);
}

void FieldRecorder::Replay(Component& component, const RefMap& map) const {
    ReplayVisitor visitor(entries_, map);
    component.Fields(visitor);
}

// Returns a copy of the first entry with that full name. A nested record yields its marker 1 and a
// list of records its count, both as size_t. The caller must cast to the exact recorded type.
std::any FieldRecorder::Get(std::string_view field) const {
    for (auto& e : entries_)
        if (e.name == field) return e.value;
    return {};
}
