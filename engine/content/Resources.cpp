/*
 * Turns resource paths into files under one content root and shares what was loaded through a
 * single program-wide state. A typed load looks in the cache first, then runs the loader
 * registered for that type and stores its result. Templates take their own route, with a separate
 * cache and a set of paths being read that stops endless recursion. Loaders therefore have to be
 * registered before the first load of their type.
 */
#include "engine/content/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"

namespace hl {

namespace {

struct LoaderEntry {
    std::string typeName;
    Resources::Loader loader;
};

struct State {
    std::filesystem::path root;
    std::map<std::type_index, LoaderEntry> loaders;
    // The type in the key is what makes the cast from void back to T in Load valid.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> cache;  // by type, then path
    std::map<std::string, std::shared_ptr<Template>> templates;
    std::set<std::string> loadingTemplates;
};

// Built on first use, so a loader can be registered even while other static objects are being set
// up.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

void Resources::SetContentRoot(const std::filesystem::path& root) {
    GetState().root = root;
    // Cache keys are relative to the root, so entries from the old root would otherwise answer for
    // files under the new one. Registered loaders stay.
    ClearCache();
}

const std::filesystem::path& Resources::GetContentRoot() { return GetState().root; }

std::filesystem::path Resources::Resolve(const std::string& path, const std::string& extension) {
    if (path.empty()) {
        throw ContentError("empty resource path");
    }
    const std::filesystem::path relative(path);
    // On Windows "C:x" has a root name yet is not absolute, so each form is tested. A backslash is
    // an ordinary character elsewhere, hence the check of the first character by hand.
    bool refused = relative.is_absolute() || relative.has_root_name() || relative.has_root_directory() ||
                   path.front() == '/' || path.front() == '\\';
    for (const auto& part : relative) {
        // Compares whole path parts: "a/../b" is refused though it stays inside the root, while
        // "a..b" passes.
        if (part == "..") {
            refused = true;
        }
    }
    if (refused) {
        throw ContentError(path + ": refused resource path (absolute or with \"..\")");
    }
    // The extension is appended, not substituted: "Level.1" with ".json" gives "Level.1.json".
    return GetState().root / (path + extension);
}

std::string Resources::ReadText(const std::string& path, const std::string& extension) {
    const std::filesystem::path file = Resolve(path, extension);
    std::error_code error;
    // The error_code form does not throw filesystem_error; a failed lookup ends in one of the two
    // ContentErrors below.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        throw ContentError(path + extension + ": file not found");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw ContentError(path + extension + ": not a file");
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) {
        text << in.rdbuf();
    }
    // Tests the input stream only: copying an empty file sets the fail bit on `text`, and such a
    // file must still give an empty string.
    if (!in || in.bad()) {
        throw ContentError(path + extension + ": cannot be read");
    }
    return text.str();
}

void Resources::AddLoader(std::type_index type, const std::string& typeName, Loader loader) {
    GetState().loaders.insert_or_assign(type, LoaderEntry{typeName, std::move(loader)});
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path) {
    if (type == std::type_index(typeid(Template))) {
        return LoadTemplate(path);
    }
    State& state = GetState();
    std::map<std::string, std::shared_ptr<void>>& ofType = state.cache[type];
    const auto cached = ofType.find(path);
    if (cached != ofType.end()) {
        return cached->second;
    }
    const auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        throw ContentError(path + ": no loader registered for resources of type " + std::string(type.name()));
    }
    Resolve(path, "");  // refuse bad paths whatever the loader does
    // If the loader throws or returns null, nothing is cached and the next load runs it again.
    std::shared_ptr<void> resource = loader->second.loader(path);
    if (!resource) {
        throw ContentError(path + ": no " + loader->second.typeName + " found");
    }
    state.cache[type].emplace(path, resource);  // a loader may have loaded others meanwhile
    return resource;
}

std::shared_ptr<void> Resources::FindLoaded(std::type_index type, const std::string& path) {
    const State& state = GetState();
    const auto ofType = state.cache.find(type);
    if (ofType == state.cache.end()) {
        return nullptr;
    }
    const auto cached = ofType->second.find(path);
    return cached != ofType->second.end() ? cached->second : nullptr;
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
    std::shared_ptr<Template> loaded = ReadTemplateOnce(path);
    GetState().templates.emplace(path, loaded);
    return loaded;
}

// A cached template is returned before the recursion check. If reading A leads to B and B back to
// A, the second call for A finds its path in loadingTemplates and throws.
std::shared_ptr<Template> Resources::ReadTemplateOnce(const std::string& path) {
    State& state = GetState();
    const auto cached = state.templates.find(path);
    if (cached != state.templates.end()) {
        return cached->second;
    }
    if (state.loadingTemplates.count(path) != 0) {
        throw ContentError(path + ".json: the template refers to itself through its resources");
    }
    const std::string text = ReadText(path, ".json");
    // Marked only after ReadText has succeeded, so a missing file leaves no mark behind.
    state.loadingTemplates.insert(path);
    std::shared_ptr<Template> loaded;
    try {
        loaded = ReadTemplate(path + ".json", text, true);
    } catch (...) {
        // Without this, a later attempt after a failed read would be mistaken for a template that
        // refers to itself.
        state.loadingTemplates.erase(path);
        throw;
    }
    state.loadingTemplates.erase(path);
    return loaded;
}

// Drops only the cache's own share: a resource still held elsewhere lives on, and the next load of
// its path makes a second, separate one.
void Resources::ClearCache() {
    GetState().cache.clear();
    GetState().templates.clear();
}

}  // namespace hl
