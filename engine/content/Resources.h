#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace hl {

class Template;

// Content by resource path: "Prefabs/BlockGroupPrefab" is a file under the
// content root (the working folder until the program sets one). Absolute paths and
// ".." are refused. Loaded resources are cached per type and path.
class Resources {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;

    static void SetContentRoot(const std::filesystem::path& root);  // clears the cache
    static const std::filesystem::path& GetContentRoot();

    // The file of a resource path with the given extension (".json", ".wav").
    // Throws ContentError for a refused path; the file need not exist.
    static std::filesystem::path Resolve(const std::string& path, const std::string& extension);
    // The whole text of a resource file; ContentError when it is missing.
    static std::string ReadText(const std::string& path, const std::string& extension);

    // A loader of a resource type, given the resource path. It throws
    // ContentError for missing or bad content.
    template <class T>
    static void RegisterLoader(const std::string& typeName,
                               std::function<std::shared_ptr<T>(const std::string&)> loader) {
        AddLoader(typeid(T), typeName,
                  [loader](const std::string& path) -> std::shared_ptr<void> { return loader(path); });
    }
    static void AddLoader(std::type_index type, const std::string& typeName, Loader loader);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
    }
    static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path);
    // The resource if a Load has read it already, else null; reads nothing.
    template <class T>
    static std::shared_ptr<T> Loaded(const std::string& path) {
        return std::static_pointer_cast<T>(FindLoaded(typeid(T), path));
    }
    static std::shared_ptr<void> FindLoaded(std::type_index type, const std::string& path);

    // Templates ("Prefabs/X" is Prefabs/X.json), cached.
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
    // A template read anew and not kept (a cached one if there is one): for
    // the many that are copied once, such as a level's layouts, which a
    // long game would otherwise gather by the dozen.
    static std::shared_ptr<Template> ReadTemplateOnce(const std::string& path);

    static void ClearCache();
};

}  // namespace hl
