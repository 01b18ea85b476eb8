#include "enginedata.h"

OvTevContext::OvTevContext(OvTevEngine* e, std::shared_ptr<OvTevCompiledComponent> c,
                           OvTevContext* o)
    : engine(e), compiled(std::move(c)), outer(o) {}

OvTevContext::~OvTevContext() {
    // Bindings go first: they hold connections to objects that may outlive the context.
    bindings.clear();
}

OvObject* OvTevContext::idObject(std::string_view id) const {
    for (const OvTevContext* c = this; c; c = c->outer) {
        auto it = c->ids.find(id);
        if (it != c->ids.end()) return it->second.data();
    }
    return nullptr;
}

OvObject* OvTevContext::idObject(const OvTevLookupSite& site) {
    if (site.index < idEntries.size() && idEntries[site.index])
        return idEntries[site.index]->data();
    // Only an id of this context is kept: one of an enclosing context may yet be hidden by an id
    // added here, and that context may end first.
    auto it = ids.find(site.name);
    if (it == ids.end()) return idObject(site.name);
    if (site.index >= idEntries.size())
        idEntries.resize(std::max<std::size_t>(site.index + 1, compiled->unit.lookups.size()));
    idEntries[site.index] = &it->second;
    return it->second.data();
}

const OvTevResolvedType& OvTevContext::resolveType(std::string_view name) {
    const std::uint64_t generation = OvTevTypeRegistry::generation();
    auto shared = compiled->resolvedTypes.find(name);
    if (shared != compiled->resolvedTypes.end() && shared->second.generation == generation)
        return shared->second.type;
    auto cached = typeCache.find(name);
    if (cached != typeCache.end()) return cached->second;

    OvTevEnginePrivate* d = engine->d_func();
    const OvTevUnit& unit = compiled->unit;
    OvTevResolvedType result;

    std::string_view space, local = name;
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        space = name.substr(0, dot);
        local = name.substr(dot + 1);
    }

    auto tryModule = [&](const std::string& uri, const std::string& versionText) -> bool {
        std::string error;
        if (!d->ensureModule(uri, error)) {
            result.error = error;
            return false;
        }
        OvTevVersion version = OvTevVersion::parse(versionText).value_or(OvTevVersion{});
        if (const OvTevModuleDescription* description = d->description(uri)) {
            OvUrl url = description->typeUrl(local, version);
            if (!url.isEmpty()) {
                result = OvTevResolvedType{OvTevResolvedType::Document, nullptr, url, {}};
                return true;
            }
        }
        if (const OvTevNativeType* native = OvTevTypeRegistry::find(uri, local, version)) {
            result = OvTevResolvedType{OvTevResolvedType::Native, native, {}, {}};
            return true;
        }
        return false;
    };

    bool found = false;
    // Later imports take precedence over earlier ones.
    for (auto it = unit.imports.rbegin(); it != unit.imports.rend() && !found; ++it) {
        const std::string& alias =
            it->alias == OvTevUnit::none ? std::string() : unit.string(it->alias);
        if (alias != space) continue;
        const std::string version =
            it->version == OvTevUnit::none ? std::string() : unit.string(it->version);
        found = tryModule(unit.string(it->uri), version);
        if (!found && !result.error.empty()) break;
    }
    // The document's own folder: a file <Type>.tev beside it.
    if (!found && space.empty() && result.error.empty()) {
        OvUrl url = compiled->url.resolved(OvUrl(OvString::fromUtf8(std::string(local) + ".tev")));
        bool exists = false;
        if (url.scheme() == OvString("pak")) {
            exists = OvTevEnginePrivate::resourceExists(url);
        } else if (url.isLocalFile()) {
            exists = OvTevEnginePrivate::fileExists(url.toLocalFile().toStdString());
        }
        if (exists && !(url == compiled->url)) {
            result = OvTevResolvedType{OvTevResolvedType::Document, nullptr, url, {}};
            found = true;
        }
    }
    if (!found && result.error.empty()) result.error = std::string(name) + " is not a type";
    // Found while no module or type came or went (loading a plugin may register some): every
    // document of the unit finds it so. An entry stays where it is, renewed in place.
    if (found && OvTevTypeRegistry::generation() == generation) {
        OvTevCompiledComponent::SharedType& entry = compiled->resolvedTypes[std::string(name)];
        entry.type = std::move(result);
        entry.generation = generation;
        return entry.type;
    }
    return typeCache.emplace(std::string(name), std::move(result)).first->second;
}
