// The registry as an INI-style text file: a "[key path]" line opens each key, "Name=value" lines
// hold its values in decimal. Every change is written through at once, the whole file in one step,
// so nothing is lost and nothing is left half-written when the program is ended.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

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

// The game writes an end of line after every line, so a last line without one was cut short where
// the file ends: its value may have lost digits ("Key6=30" of "Key6=3000"), and is not taken.
SLoaded parse(std::string_view text, const std::string& path) {
    SLoaded loaded;
    std::string key;
    int number = 1;
    for (; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            loaded.fault = path + " is cut short at line " + std::to_string(number);
            break;
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            key = line.substr(1, line.size() - 2);
            continue;
        }
        uint32_t value = 0;
        if (auto equals = line.find('='); equals != std::string_view::npos && !key.empty()) {
            const std::string stored(line.substr(equals + 1));
            loaded.registry[key][std::string(line.substr(0, equals))] = stored;
            if (parseDword(stored, value)) continue;
        }
        if (!line.empty() && loaded.fault.empty())
            loaded.fault = path + " is damaged at line " + std::to_string(number);
    }
    return loaded;
}

// A settings file the game wrote holds a few hundred bytes; anything near this size is something
// else, and is not read into memory whole.
constexpr uint64_t kLargestRegistry = 1 << 20;

SLoaded loadChecked() {
    const std::string path = RegistryPath();
    // Not there yet, or a link to nothing: the first write makes it.
    struct stat info;
    if (stat(path.c_str(), &info) != 0 && errno == ENOENT) return {};
    File* file = OpenFileForReading(path);
    if (file == nullptr) return {{}, path + " cannot be read: " + LastFileFault()};
    const uint64_t size = FileSizeOf(file);
    std::string bytes(size <= kLargestRegistry ? size_t(size) : 0, '\0');
    const bool read = size <= kLargestRegistry && ReadFileAt(file, 0, bytes.data(), bytes.size());
    CloseFile(file);
    if (size > kLargestRegistry) return {{}, path + " cannot be read: over 1 MiB, far larger than any settings file"};
    if (!read) return {{}, path + " cannot be read"};
    return parse(bytes, path);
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

std::string SetRegistryAside() { return MoveToFreeName(RegistryPath(), ".damaged"); }

bool RegistrySetDwords(const std::string& keyPath, const std::vector<RegistryValue>& values) {
    Registry registry = load();
    for (const RegistryValue& value : values) registry[keyPath][value.name] = std::to_string(value.value);
    return store(registry);
}

}  // namespace platform
