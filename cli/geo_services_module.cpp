#include "cli/geo_module_path.h"
#include "cli/geo_services.h"
#include "data/system/program_file.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace tessaro::cli {

namespace {

struct LoadedModule {
    const geo::GeoServices* services = nullptr;
    std::string failure;  // the message when services is null
};

// Loaded once and never unloaded: what it made (a datum shift, an
// exporter) may live until the program ends.
LoadedModule Load() {
    LoadedModule m;
    const std::filesystem::path path = GeoModulePath(ProgramFilePath());
    const std::string what = "tessaro-cli: WGS84 and the exchange formats need the module ";
    if (path.empty()) {
        m.failure = what + TESSARO_GEO_MODULE_NAME + ", but the system does not say where the program lies\n";
        return m;
    }
    // RTLD_NOW: a symbol missing from the module or the program fails here,
    // not in the middle of a run.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        m.failure = what + path.string() + ", which cannot be loaded: " + (reason ? reason : "no reason given") + "\n";
        return m;
    }
    dlerror();
    const auto entry = reinterpret_cast<geo::GeoModuleEntry>(dlsym(handle, geo::kGeoModuleEntry));
    if (entry == nullptr) {
        const char* reason = dlerror();
        m.failure = what + path.string() + ", which is not this build's (" + (reason ? reason : "no entry point") + ")\n";
        return m;
    }
    m.services = entry();
    if (m.services == nullptr) m.failure = what + path.string() + ", which gave no services\n";
    return m;
}

}  // namespace

const geo::GeoServices* GeoServicesFor(std::ostream& err) {
    static std::once_flag once;
    static LoadedModule module;
    std::call_once(once, [] { module = Load(); });
    if (module.services == nullptr) err << module.failure;
    return module.services;
}

}  // namespace tessaro::cli
