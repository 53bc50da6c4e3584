/*
 * Copies fields in two passes over the same Fields() list: the recorder appends an entry for each
 * field visited to a flat list, and the applier walks that list with a cursor, writing the entries
 * into the other component. Texts, resources and the origins of empty references go to side lists,
 * and the entry holds their index. Entries carry no names, so both passes must visit the fields in
 * the same order; the applier checks the kind at each step and throws on a mismatch.
 */
#include "engine/content/FieldCopy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace hl {

using Kind = RecordedField::Kind;

namespace {

// Where the next entry of a side list goes.
template <class T>
int NextPlace(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

int FieldRecorder::AddOrigin(std::shared_ptr<const ObjectState> origin) {
    if (!origin) {
        return -1;
    }
    // Taken before the push, so it is the index of the new entry: with two origins stored, the
    // third gets 2.
    const int place = NextPlace(_into.origins);
    _into.origins.push_back(std::move(origin));
    return place;
}

void FieldRecorder::BoolField(const char*, bool& value) { Add({.kind = Kind::Bool, .integer = value ? 1 : 0}); }
void FieldRecorder::IntField(const char*, int& value) { Add({.kind = Kind::Int, .integer = value}); }
void FieldRecorder::FloatField(const char*, float& value) {
    Add({.kind = Kind::Float, .vector = glm::vec4(value, 0.0f, 0.0f, 0.0f)});
}
void FieldRecorder::StringField(const char*, std::string& value) {
    // The index must be read before the text is pushed; afterwards it would point one past it.
    Add({.kind = Kind::String, .integer = NextPlace(_into.texts)});
    _into.texts.push_back(value);
}
// count is at most 4, the room in the entry's vector; FieldVisitor passes 2, 3 or 4.
void FieldRecorder::VectorField(const char*, float* values, int count) {
    RecordedField field{.kind = Kind::Vector, .integer = count};
    for (int i = 0; i < count; ++i) {
        field.vector[i] = values[i];
    }
    Add(field);
}
void FieldRecorder::ColorField(const char*, glm::vec4& value) { Add({.kind = Kind::Color, .vector = value}); }
void FieldRecorder::QuatField(const char*, glm::quat& value) {
    Add({.kind = Kind::Quat, .vector = glm::vec4(value.x, value.y, value.z, value.w)});
}
void FieldRecorder::EnumField(const char*, EnumSlot& slot) { Add({.kind = Kind::Enum, .integer = slot.Get()}); }
void FieldRecorder::ObjectField(const char*, Ref<GameObject>& value) {
    // An origin index of 0 or more marks an empty reference, and the applier then ignores the
    // target; -1 means the target counts.
    Add({.kind = Kind::Object, .integer = AddOrigin(value.EmptyOrigin()), .target = value.Get()});
}
void FieldRecorder::ComponentField(const char*, ComponentSlot& slot) {
    Add({.kind = Kind::Component, .integer = AddOrigin(slot.EmptyOrigin()), .target = slot.Get()});
}
void FieldRecorder::ResourceField(const char*, ResourceSlot& slot) {
    Add({.kind = Kind::Resource, .integer = NextPlace(_into.resources)});
    _into.resources.push_back(slot.Get());
}
void FieldRecorder::CallField(const char*, PersistentCall& value) {
    Add({.kind = Kind::Call, .integer = NextPlace(_into.texts), .target = value.target.Get()});
    _into.texts.push_back(value.method);
}
void FieldRecorder::ListField(const char*, ListSlot& slot) {
    const std::size_t size = slot.Size();
    // The size goes in ahead of the elements, so the applier can resize first. A list of three
    // ints takes four entries: the list with size 3, then three ints. Lists inside lists nest the
    // same way.
    Add({.kind = Kind::List, .size = size});
    for (std::size_t i = 0; i < size; ++i) {
        slot.VisitElement(*this, i);
    }
}

// Returns the entry at the cursor and moves past it; the name serves only the error message.
// Fields of the same kind are told apart by order alone.
const RecordedField& FieldApplier::Next(Kind kind, const char* name) {
    const std::vector<RecordedField>& fields = _recorded.fields;
    if (_next >= fields.size() || fields[_next].kind != kind) {
        throw std::logic_error(std::string("copy of field \"") + name +
                               "\": Fields() must visit the same fields every time");
    }
    return fields[_next++];
}

// Binary search, so the table must already be sorted by original. An object that is not in it, or
// null, comes back unchanged, which keeps references out of the copied tree pointing where they
// did.
Object* FieldApplier::Remap(Object* original) const {
    const auto found = std::lower_bound(_remap.begin(), _remap.end(), original,
                                        [](const auto& entry, const Object* key) { return entry.first < key; });
    return found != _remap.end() && found->first == original ? found->second : original;
}

void FieldApplier::BoolField(const char* name, bool& value) { value = Next(Kind::Bool, name).integer != 0; }
void FieldApplier::IntField(const char* name, int& value) { value = Next(Kind::Int, name).integer; }
void FieldApplier::FloatField(const char* name, float& value) { value = Next(Kind::Float, name).vector.x; }
void FieldApplier::StringField(const char* name, std::string& value) {
    value = _recorded.texts[static_cast<size_t>(Next(Kind::String, name).integer)];
}
void FieldApplier::VectorField(const char* name, float* values, int count) {
    const RecordedField& field = Next(Kind::Vector, name);
    for (int i = 0; i < count; ++i) {
        values[i] = field.vector[i];
    }
}
void FieldApplier::ColorField(const char* name, glm::vec4& value) { value = Next(Kind::Color, name).vector; }
void FieldApplier::QuatField(const char* name, glm::quat& value) {
    const glm::vec4& q = Next(Kind::Quat, name).vector;
    // The entry holds x, y, z, w, but this constructor takes w first.
    value = glm::quat(q.w, q.x, q.y, q.z);
}
void FieldApplier::EnumField(const char* name, EnumSlot& slot) { slot.Set(Next(Kind::Enum, name).integer); }
void FieldApplier::ObjectField(const char* name, Ref<GameObject>& value) {
    const RecordedField& field = Next(Kind::Object, name);
    // The cast holds because the table pairs a game object with a game object.
    value = field.integer >= 0 ? Ref<GameObject>::Empty(_recorded.origins[static_cast<size_t>(field.integer)])
                               : Ref<GameObject>(static_cast<GameObject*>(Remap(field.target)));
}
void FieldApplier::ComponentField(const char* name, ComponentSlot& slot) {
    const RecordedField& field = Next(Kind::Component, name);
    if (field.integer >= 0) {
        slot.SetEmpty(_recorded.origins[static_cast<size_t>(field.integer)]);
    } else {
        slot.Set(static_cast<Component*>(Remap(field.target)));
    }
}
void FieldApplier::ResourceField(const char* name, ResourceSlot& slot) {
    // The pointer is shared, not the resource duplicated: source and copy use the same one.
    slot.Set(_recorded.resources[static_cast<size_t>(Next(Kind::Resource, name).integer)]);
}
void FieldApplier::CallField(const char* name, PersistentCall& value) {
    const RecordedField& field = Next(Kind::Call, name);
    value.method = _recorded.texts[static_cast<size_t>(field.integer)];
    value.target = Ref<Component>(static_cast<Component*>(Remap(field.target)));
}
void FieldApplier::ListField(const char* name, ListSlot& slot) {
    const std::size_t size = Next(Kind::List, name).size;
    // Resized before the visit, since each element is written in place; elements the target had
    // beyond the size are dropped.
    slot.Resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        slot.VisitElement(*this, i);
    }
}

}  // namespace hl
