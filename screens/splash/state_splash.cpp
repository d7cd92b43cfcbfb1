/*
 * Runs the splash screen. Enter resets each track's progress and delay, reads the logo's and the
 * text's places from the layout and loads the pictures, then starts either growing or skipping.
 * OnTick takes a step at most every kStepInterval: step reveals the next dot of each ready track
 * straight on the display, puts a random sparkle on it, and redraws the previous dot to wipe the
 * last sparkle. When a step draws no sparkle the phase moves to finishing and then holding, where
 * Draw paints the whole logo and text; after kHoldTime, or at any key or pen-down, toMenu goes to
 * the main menu. Draw repaints revealed dots from m_progress alone, so a full repaint shows the
 * same reveal without sparkles.
 */
#include "screens/splash/state_splash.h"

#include "engine/base/random.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/pdb.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "platform/clock.h"

namespace {

// Record ids of the logo, the dots (the finished logo, revealed a square at a time) and the text;
// the sparkles are shared by every screen.
constexpr uint16_t kSmallPictures[3] = {4033, 4034, 4035};
constexpr uint16_t kLargePictures[3] = {3521, 3522, 3523};
constexpr uint16_t kFirstSparkleRecord = 3524;

}  // namespace

void SStateSplash::Init(SGameData* game) {
    SState::Init(game);
    // The track set is chosen from the screen mode here and read through m_tracks by Enter, Draw
    // and step, so Init must run before Enter.
    m_tracks = &SplashTracks(IsSmallScreen(game->ScreenMode()));
}

void SStateSplash::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    // The delays count down as the dots grow, so a second visit starts them afresh.
    for (int t = 0; t < kSplashTrackCount; ++t) m_progress[t] = {0, (*m_tracks)[t].startDelay};
    m_steps = 0;
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    m_bgColor = 0;
    // A missing layout row leaves its origin and width at zero, so the logo or text is placed at
    // the screen's top-left instead of failing.
    const std::optional<SLayoutRow> logo = m_game->GetLayoutCtrl(kLayout, kLogoElement);
    const std::optional<SLayoutRow> text = m_game->GetLayoutCtrl(kLayout, kTextElement);
    m_logoX = logo ? logo->x : 0;
    m_logoY = logo ? logo->y : 0;
    m_logoW = logo ? logo->width : 0;
    m_textX = text ? text->x : 0;
    m_textY = text ? text->y : 0;
    // If any picture fails to load, the phase is kSkipping: Draw paints only the background and
    // the first tick goes to the menu.
    m_phase = loadPictures() ? kGrowing : kSkipping;
    // Stamping the time here makes the first step come a full kStepInterval after entry.
    m_lastStep = platform::TickCount();
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

bool SStateSplash::loadPictures() {
    const bool small = IsSmallScreen(m_game->ScreenMode());
    for (int i = 0; i < kPictureCount; ++i) {
        // Indices below kFirstSparkle take the logo, dots and text records for the screen size;
        // sparkles use consecutive records, e.g. index 5 loads 3524 + 5 - 3 = 3526.
        const uint16_t id = i < kFirstSparkle ? (small ? kSmallPictures : kLargePictures)[i]
                                              : uint16_t(kFirstSparkleRecord + i - kFirstSparkle);
        auto entry = std::make_unique<SPictureEntry>();
        entry->recordId = id;
        entry->record = m_game->Services().dataPackage->LoadRecord(id);
        SReadError fault;
        // Loading stops at the first record that is absent or fails to bind; entries already
        // loaded stay in m_pictures until Leave resets them.
        if (!entry->record || !entry->Bind(entry->record->bytes, 0, fault)) return false;
        m_pictures[i] = std::move(entry);
    }
    return true;
}

void SStateSplash::Leave() {
    // Freeing every picture here makes the next Enter load them afresh.
    for (std::unique_ptr<SPictureEntry>& picture : m_pictures) picture.reset();
    SState::Leave();
}

void SStateSplash::Draw() {
    if (!IsDirty()) return;
    SDialog::Draw();
    if (CurrentPhase() == kSkipping) return;
    // Holding shows the finished pictures whole; growing and finishing repaint the dots below.
    if (CurrentPhase() == kHolding) {
        m_display->BlitOpaque(*m_pictures[kLogo], m_logoX, m_logoY);
        m_display->BlitOpaque(*m_pictures[kText], m_textX, m_textY);
        return;
    }
    // Every point before next is drawn again, so a full repaint matches each track's progress.
    for (int t = 0; t < kSplashTrackCount; ++t)
        for (int i = 0; i < m_progress[t].next; ++i) revealDot((*m_tracks)[t].points[i]);
}

void SStateSplash::revealDot(const SSplashPoint& point) {
    // The dot's square is copied from the same coordinates of the dots picture, e.g. point (10,20)
    // with the logo at (5,7) reads source (10,20) and draws at (15,27).
    m_display->BlitOpaqueRect(*m_pictures[kDots], m_logoX + point.x, m_logoY + point.y, point.x, point.y,
                              kSplashDotSize, kSplashDotSize);
}

bool SStateSplash::step() {
    ++m_steps;
    bool sparkled = false;
    for (int t = 0; t < kSplashTrackCount; ++t) {
        const std::vector<SSplashPoint>& points = (*m_tracks)[t].points;
        SProgress& progress = m_progress[t];
        // A finished track is skipped; a waiting track spends this step counting down, so a delay
        // of 2 puts its first dot on the third step.
        if (progress.next >= points.size()) continue;
        if (progress.delay != 0) {
            --progress.delay;
            continue;
        }
        // The previous dot is drawn again, which wipes the sparkle it carried.
        if (progress.next > 0) revealDot(points[progress.next - 1]);
        const SSplashPoint& point = points[progress.next];
        revealDot(point);
        // Only a dot with another after it gets a sparkle, so a step that places only last dots,
        // or none, returns false.
        if (progress.next + 1u < points.size()) {
            const SPictureEntry& sparkle = *m_pictures[kFirstSparkle + m_game->Services().random->Next(4)];
            m_display->BlitKeyed(sparkle, m_logoX + point.x, m_logoY + point.y);
            sparkled = true;
        }
        ++progress.next;
    }
    return sparkled;
}

uint32_t SStateSplash::OnTick(uint32_t arg) {
    const uint32_t now = platform::TickCount();
    switch (CurrentPhase()) {
        case kGrowing:
            // The unsigned difference stays right when the tick count wraps.
            if (now - m_lastStep < kStepInterval) return kStay;
            m_lastStep = now;
            // No sparkle means growth is done; this tick stays, and the next one switches to
            // holding.
            if (!step()) {
                m_phase = kFinishing;
                return kStay;
            }
            return SDialog::OnTick(arg);
        case kFinishing:
            m_phase = kHolding;
            m_lastStep = now;
            // Marking the screen dirty makes the next Draw paint the finished logo and text over
            // the dots.
            SetDirty();
            return SDialog::OnTick(arg);
        case kHolding:
            // The hold is timed from the moment holding began, as m_lastStep was reset on entering
            // it.
            if (now - m_lastStep < kHoldTime) return kStay;
            return toMenu();
        case kSkipping: return toMenu();
    }
    return kStay;
}

uint32_t SStateSplash::OnKey(uint32_t key) { return key != 0 ? toMenu() : kStay; }

uint32_t SStateSplash::OnPen(int32_t, int32_t, uint32_t down, uint32_t drag) {
    // Only a fresh pen-down leaves; a drag or a pen-up stays.
    return down != 0 && drag == 0 ? toMenu() : kStay;
}

uint32_t SStateSplash::toMenu() {
    // Clearing the parameter words and m_keep hands the menu nothing from this screen.
    for (uintptr_t& word : m_param) word = 0;
    m_keep = 0;
    return kMainMenuScreen;
}
