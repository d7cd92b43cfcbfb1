/*
 * Lists installed add-on world packages. It looks at every .pdb file in the program folder, skips
 * the interface package and the game packages, and keeps those that open with kPackageCreator and
 * whose header type is DATA. Each kept file becomes an enabled entry named by the file name
 * without its suffix, in the order FilesInFolder returns.
 */
#include "data/package/add_on_world.h"

#include <cstring>
#include <string>

#include "data/package/module_list.h"
#include "engine/files/file_layer.h"
#include "engine/files/pdb.h"

namespace {

constexpr char kDataType[] = "DATA";
constexpr char kPdbSuffix[] = ".pdb";

bool isGamePackage(const std::string& name) {
    if (name == SModuleList::kInterfacePackage) return true;
    for (const char* package : SModuleList::kGamePackages)
        if (name == package) return true;
    return false;
}

}  // namespace

std::vector<SAddOnWorld> FindInstalledAddOnWorlds(const SFileFolder& folder) {
    std::vector<SAddOnWorld> worlds;
    for (const std::string& file : platform::FilesInFolder(folder.ProgramFolder(), kPdbSuffix)) {
        // Strips ".pdb" from the file name, so "myworld.pdb" gives "myworld".
        const std::string name = file.substr(0, file.size() - std::strlen(kPdbSuffix));
        if (isGamePackage(name)) continue;
        SPdb package;
        package.Attach(folder);
        // Files that fail to open as a package of this creator are skipped silently.
        if (!package.Open(file.c_str(), kPackageCreator)) continue;
        if (std::memcmp(package.Header().type, kDataType, 4) != 0) continue;
        SAddOnWorld& world = worlds.emplace_back();
        world.name.Assign(name.c_str());
        world.enabled = 1;
    }
    return worlds;
}
