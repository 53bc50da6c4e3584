/*
 * Keeps the table of methods that content can bind by name, and runs a PersistentCall by looking
 * its method up there at each call.
 */
#include "engine/content/MethodRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/content/PersistentCall.h"

namespace hl {

namespace {

std::map<std::string, MethodRegistry::Method>& Methods() {
    // Created on first use, so methods can be registered during static initialisation in any
    // order.
    static std::map<std::string, MethodRegistry::Method> methods;
    return methods;
}

}  // namespace

void MethodRegistry::Add(const std::string& name, Method method) {
    // A name registered again replaces the earlier entry.
    Methods().insert_or_assign(name, std::move(method));
}

const MethodRegistry::Method* MethodRegistry::Find(const std::string& name) {
    const auto found = Methods().find(name);
    return found != Methods().end() ? &found->second : nullptr;
}

void PersistentCall::Invoke() const {
    if (!target) {
        return;
    }
    const MethodRegistry::Method* found = MethodRegistry::Find(method);
    if (found == nullptr) {
        throw std::logic_error("no method registered as \"" + method + "\"");
    }
    // Must come before the call, which casts the component to the registered type without
    // checking.
    if (!found->accepts(*target)) {
        throw std::logic_error("\"" + method + "\" called on a " + target->GetTypeName());
    }
    found->call(*target);
}

}  // namespace hl
