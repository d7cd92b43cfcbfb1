// The registry as an INI-style text file: a "[key path]" line opens each key, "Name=value" lines
// hold its values in decimal. Every change is written through at once, the whole file in one step,
// so nothing is lost and nothing is left half-written when the program is ended.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/files.h"
#include "platform/registry.h"

namespace platform {

namespace {

using Registry = std::map<std::string, std::map<std::string, std::string>>;

std::string registryFolder() {
    if (const char* home = std::getenv("BRIMVALE_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/brimvale";
    return UserHome() + "/.config/brimvale";
}

// A stored value: decimal digits, at most 32 bits. Past 64 bits strtoull answers its largest
// number, which is past 32 bits as well.
bool parseDword(const std::string& text, uint32_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    if (number > 0xFFFFFFFFull) return false;
    value = uint32_t(number);
    return true;
}

// The registry and, when registry.ini is there but cannot be read or holds a line that is neither
// a "[key path]" nor a "Name=value" with a number for its value, what is wrong with it. Blank lines
// are fine.
struct SLoaded {
    Registry registry;
    std::string fault;
};

SLoaded loadChecked() {
    SLoaded loaded;
    const std::string path = RegistryPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return loaded;
    std::ifstream in(path);
    if (!std::filesystem::is_regular_file(path, error) || !in) {
        loaded.fault = path + " cannot be read";
        return loaded;
    }
    std::string line, key;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            key = line.substr(1, line.size() - 2);
            continue;
        }
        uint32_t value = 0;
        if (auto equals = line.find('='); equals != std::string::npos && !key.empty()) {
            loaded.registry[key][line.substr(0, equals)] = line.substr(equals + 1);
            if (parseDword(line.substr(equals + 1), value)) continue;
        }
        if (!line.empty() && loaded.fault.empty()) {
            loaded.fault = path + " is damaged at line " + std::to_string(number);
        }
    }
    if (in.bad()) loaded.fault = path + " cannot be read";
    return loaded;
}

Registry load() { return loadChecked().registry; }

bool store(const Registry& registry) {
    std::error_code error;
    std::filesystem::create_directories(registryFolder(), error);
    std::string text;
    for (const auto& [key, values] : registry) {
        text += '[' + key + "]\n";
        for (const auto& [name, value] : values) text += name + '=' + value + '\n';
    }
    return ReplaceFileContents(RegistryPath(), text.data(), text.size());
}

}  // namespace

bool RegistryGetDword(const std::string& keyPath, const std::string& valueName, uint32_t& value) {
    Registry registry = load();
    auto key = registry.find(keyPath);
    if (key == registry.end()) return false;
    auto found = key->second.find(valueName);
    if (found == key->second.end()) return false;
    return parseDword(found->second, value);
}

std::string RegistryPath() { return registryFolder() + "/registry.ini"; }

std::string RegistryFault() { return loadChecked().fault; }

std::string SetRegistryAside() {
    const std::string path = RegistryPath(), kept = path + ".damaged";
    std::error_code error;
    std::filesystem::remove_all(kept, error);
    std::filesystem::rename(path, kept, error);
    return error ? std::string() : kept;
}

bool RegistrySetDwords(const std::string& keyPath, const std::vector<RegistryValue>& values) {
    Registry registry = load();
    for (const RegistryValue& value : values) registry[keyPath][value.name] = std::to_string(value.value);
    return store(registry);
}

}  // namespace platform
