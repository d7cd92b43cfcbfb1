/*
 * Opens the game's data packages into modules the list owns and keeps why any failed. OpenAll
 * calls Open for each of kGamePackages and sorts each failure into the first error, the first
 * required package's damage, or an optional music or sound fault. UntoldOptionalFaults turns those
 * faults into player text. Lookups walk the modules in opening order.
 */
#include "data/package/module_list.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/package/module_context.h"
#include "engine/files/file_layer.h"
#include "engine/packages/loading_steps.h"

bool SModuleList::Open(const char* fileName) {
    auto file = std::make_unique<SPdb>();
    if (m_context.folder) file->Attach(*m_context.folder);
    if (!file->Open(fileName)) {
        m_error = file->Error();
        return false;
    }
    auto module = std::make_unique<SModule>(m_context);
    if (!module->Load(std::move(file))) {
        m_error = module->Error();
        return false;
    }
    // Until Append succeeds the unique_ptr still owns the module, so a full list deletes it on
    // return; only then does ownership pass to the list, whose Clear deletes it.
    if (!m_modules.Append(module.get())) {
        m_error = {module->File()->Path(), {}, "", {}, "too many packages are open"};
        return false;
    }
    m_current = module.release();
    return true;
}

bool SModuleList::isRequired(const char* package) {
    for (const char* required : kRequiredPackages)
        if (std::strcmp(required, package) == 0) return true;
    return false;
}

bool SModuleList::OpenAll(SLoadingSteps& loading) {
    bool opened = true;
    SReadError firstError;
    m_damage = {};
    m_optionalFaults.clear();
    for (const char* package : kGamePackages) {
        // Only the first required failure becomes Damage(); any optional package other than
        // kMusicPackage is labelled "sounds".
        if (!Open(package)) {
            if (opened) firstError = m_error;
            opened = false;
            // The file layer names the cause: "not found" (kMissingPackage), a folder, no permission.
            if (!isRequired(package))
                m_optionalFaults.push_back({std::strcmp(package, kMusicPackage) == 0 ? "music" : "sounds", m_error});
            else if (!m_damage.Failed())
                m_damage = m_error;
        }
        loading.Step();
    }
    // Open overwrites m_error on every failure, so the first is kept aside and restored here; when
    // all open, Error() is left default.
    m_error = firstError;
    return opened;
}

std::string SModuleList::UntoldOptionalFaults() {
    std::string told;
    for (const SOptionalFault& optional : m_optionalFaults) {
        const std::string message = optional.fault.Message();
        // A message told by an earlier call is skipped, so the same faults after a later OpenAll
        // yield an empty string.
        if (std::find(m_toldFaults.begin(), m_toldFaults.end(), message) != m_toldFaults.end()) continue;
        m_toldFaults.push_back(message);
        if (!told.empty()) told += "\r";
        told += std::string("The game plays on without ") + optional.lacking + ": " + message + ".";
    }
    return told;
}

SModule* SModuleList::FindById(const char* identifier) const {
    for (int i = 0; i < m_modules.Count(); ++i)
        if (m_modules[i]->Identifier().Equals(identifier)) return m_modules[i];
    return nullptr;
}

SMap* SModuleList::FindMap(const char* name) const {
    for (int i = 0; i < m_modules.Count(); ++i)
        if (SMap* map = m_modules[i]->FindMap(name)) return map;
    return nullptr;
}

void SModuleList::ClearObjectMarks() {
    for (int i = 0; i < m_modules.Count(); ++i) m_modules[i]->ClearObjectMarks();
}

void SModuleList::Clear() {
    while (m_modules.Count() > 0) delete m_modules.RemoveAt(0);
    m_current = nullptr;
}

SReadError DamagedPackageRefusal(SReadError damage) {
    // Only a fault whose cause is kMissingPackage reads as missing; any other is called damaged.
    const char* fault = damage.what == SModuleList::kMissingPackage ? "missing" : "damaged";
    damage.refusal = std::string("The game cannot start: a package is ") + fault;
    damage.placeOnNewLine = true;
    return damage;
}
