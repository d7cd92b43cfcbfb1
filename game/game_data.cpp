/*
 * Connects SGameData to its world tables, interface package and screen mode. The constructor makes
 * the tables and hands them the module context. InitTables then points that context at the tables'
 * resource cache, so packages opened afterwards register their pictures there. The layout and
 * frame lookups choose by the current screen mode.
 */
#include "game/game_data.h"

#include <cstdio>

#include "engine/base/string.h"
#include "engine/draw/screen_mode.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "render/render.h"

// m_moduleContext is declared before m_tables, so it already exists when the tables receive it.
SGameData::SGameData() : m_tables(std::make_unique<SWorldTables>()) { m_tables->ReceivePackages(m_moduleContext); }

SGameData::~SGameData() = default;

SEffectLookups SGameData::EffectLookups() const {
    return {&m_tables->skills, &m_tables->attributes, &m_tables->diseases,
            &m_tables->spells, &m_tables->monsters,   &m_player};
}

void SGameData::LoadSettings() {
    const std::string notice = ::LoadSettings(m_settings, m_screenMode);
    if (!notice.empty()) std::fprintf(stderr, "brimvale: %s\n", notice.c_str());
}

void SGameData::InitTables() {
    m_tables->Init();
    // This is set only after the tables' Init, so no package reads into a cache that is not yet
    // initialised.
    m_moduleContext.cache = &m_tables->cache;
}

void SGameData::ClearTables() {
    // The packages close first, then the tables empty, and the sound service is passed along so
    // the tables can stop sounds.
    m_packages.Clear();
    m_tables->Clear(m_services.sound.get());
}

uint16_t SGameData::LayoutRecordId() const { return UsesSquareLayouts(m_screenMode) ? 3003 : 3001; }

bool SGameData::LoadLayoutRecord(SReadError& fault) {
    return m_interface.LoadLayout(*m_services.dataPackage, LayoutRecordId(), fault);
}

void SGameData::GetLayoutSize(uint32_t dialogId, uint32_t& width, uint32_t& height) const {
    // The dialog id is cut to 16 bits for the layout lookup; GetLayoutCtrl cuts both ids the same
    // way.
    m_interface.layout.FindSize(m_screenMode, uint16_t(dialogId), width, height);
}

std::optional<SLayoutRow> SGameData::GetLayoutCtrl(uint32_t dialogId, uint32_t controlId) const {
    return m_interface.layout.FindCtrl(m_screenMode, uint16_t(dialogId), uint16_t(controlId));
}

bool SGameData::LoadInterfaceRecords(SReadError& error) {
    return m_interface.Load(*m_services.dataPackage, m_screenMode, error);
}

std::array<const SPictureEntry*, 9> SGameData::ScreenFrameSet() const {
    return InterfaceSet<9>(IsSmallScreen(m_screenMode) ? SInterfaceRole::kSmallFrameSet
                                                       : SInterfaceRole::kLargeFrameSet);
}
