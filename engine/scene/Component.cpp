/*
 * Carries out a component's own changes of state and passes on to its scene what the scene has to
 * act on. Routines live in the scene's runner, with the component as their owner.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scene.h"

namespace hl {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored before the sync, so the scene sees the new value. A component not yet attached only
    // keeps the flag.
    _enabled = enabled;
    if (_gameObject != nullptr) {
        _gameObject->GetScene().NoteChange();
        _gameObject->GetScene().SyncComponent(*this);
    }
}

std::string Component::GetTypeName() const { return _typeName != nullptr ? *_typeName : typeid(*this).name(); }

int Component::FindTypeSlot() const {
    // Kept, so the type lookup runs once per component; -1 marks it as not yet asked.
    _typeSlot = ComponentTypeSlot(*this);
    return _typeSlot;
}

std::shared_ptr<Component> Component::MakeBlankCopy() const {
    if (_factory == nullptr) {
        throw std::logic_error("component " + GetTypeName() +
                               " cannot be copied: it was not made by AddComponent or a registry");
    }
    std::shared_ptr<Component> copy = _factory();
    // Written directly, not through SetEnabled: the copy has no object or scene to tell.
    copy->_enabled = _enabled;
    return copy;
}

RoutineId Component::StartRoutine(Routine routine) { return GetScene().GetRoutines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { GetScene().GetRoutines().Stop(id); }

void Component::StopAllRoutines() { GetScene().GetRoutines().StopAll(*this); }

}  // namespace hl
