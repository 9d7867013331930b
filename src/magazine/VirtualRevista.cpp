/*
 * Runs a reader that shows one spread at a time. At start it wires buttons, page regions and the
 * number field to handlers; page turns, typed numbers and chapter jumps then go through LoadPage,
 * which sets the current index, refreshes the image cache, swaps the sprite and announces the
 * page. Hovering or clicking a region picks a detail image of the current spread, so the cache
 * must be up to date before a preview is drawn. The flags _detailsOpen, _blockPreview and
 * canNavigate are shared by these paths and decide which input is acted on.
 */
#include "src/magazine/VirtualRevista.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/RenderAssets.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"
#include "src/logging/VESKLogger.h"
#include "src/magazine/PageNumber.h"

namespace VeskUtils::Interface::VirtualRevista {

using Common::Logging::VESKLogger;
using VeskUtils::Events::MouseEventProccessor;
using VeskUtils::Events::MouseEventType;

void VirtualRevista::describe(engine::Fields<VirtualRevista>& fields) {
    fields.field("useAtlas", &VirtualRevista::useAtlas)
        .field("imageType", &VirtualRevista::imageType)
        .field("spriteAtlas", &VirtualRevista::spriteAtlas)
        .field("pageColliders", &VirtualRevista::pageColliders)
        .field("doublePageRenderer", &VirtualRevista::doublePageRenderer)
        .field("previewImage", &VirtualRevista::previewImage)
        .field("autoLoad", &VirtualRevista::autoLoad)
        .field("neighboringPagesToCache", &VirtualRevista::neighboringPagesToCache)
        .field("pages", &VirtualRevista::pages)
        .field("pageNumberField", &VirtualRevista::pageNumberField)
        .field("nextBtn", &VirtualRevista::nextBtn)
        .field("prevBtn", &VirtualRevista::prevBtn)
        .field("nextChapterBtns", &VirtualRevista::nextChapterBtns)
        .field("prevChapterBtns", &VirtualRevista::prevChapterBtns)
        .field("previewFrame", &VirtualRevista::previewFrame)
        .field("canNavigate", &VirtualRevista::canNavigate)
        .field("hasContent", &VirtualRevista::hasContent)
        .field("chapterPageNumbers", &VirtualRevista::chapterPageNumbers)
        .field("content", &VirtualRevista::content)
        .field("contentButtons", &VirtualRevista::contentButtons)
        .field("contentCloseButton", &VirtualRevista::contentCloseButton)
        .field("contentOpenButton", &VirtualRevista::contentOpenButton)
        .field("detailViewHolder", &VirtualRevista::detailViewHolder)
        .field("detailView", &VirtualRevista::detailView)
        .field("detailViewBackButton", &VirtualRevista::detailViewBackButton)
        .field("doubleLocationInResources", &VirtualRevista::doubleLocationInResources)
        .field("detailLocationInResources", &VirtualRevista::detailLocationInResources);
}

// A late subscriber is called at once and still gets a token, so it can be removed like the
// others. If start stopped for lack of pages, the flag stays false and the handler is only stored.
engine::ListenerToken VirtualRevista::AddInitialized(std::function<void()> handler) {
    if (_isInitialized) {
        handler();
    }
    return _initialized.add(std::move(handler));
}

void VirtualRevista::start() {
    if (previewFrame) {
        previewFrame->setActive(false);
    }
    // Without spreads there is nothing to show, and every step below would read one.
    if (pages.empty() || pages.front().pageNumbers.empty() || pages.back().pageNumbers.empty()) {
        VESKLogger::LogError("The magazine has no pages: the reader stays inert");
        return;
    }
    // The atlas must be there before the first LoadPage, because loadImage returns an empty image
    // without it.
    if (useAtlas) {
        _atlas = engine::RenderAssets::instance().loadAtlas(spriteAtlas);
    }
    _minPageNumber = pages.front().pageNumbers.front();
    for (const auto& region : pageColliders) {
        if (region) {
            listen(*region, &VirtualRevista::HandleMouseEvent);
        }
    }
    if (hasContent) {
        wireContent();
    }
    if (pageNumberField) {
        pageNumberField->onEndEdit.add(
            [self = engine::Ref<VirtualRevista>(this)](const std::string& text) {
                if (self) {
                    self->InputFieldEndEdit(text);
                }
            });
        // Page turns count from the text of this field, so it needs a readable number even when
        // autoLoad is off.
        pageNumberField->setText(std::to_string(_minPageNumber));
    }
    setHoverCapture(true);
    // The left page of the last spread: a page that exists also when that spread is a single one.
    _maxPageNumber = pages.back().pageNumbers.front();
    if (autoLoad) {
        LoadPage(_minPageNumber);
    }
    wirePageTurns();
    if (detailViewBackButton) {
        listen(*detailViewBackButton, &VirtualRevista::DoCloseDetails);
    }
    wireChapters();
    // Comes after the wiring and the first load. With autoLoad set, the first PageChanged has
    // already been sent, so a listener that subscribes to it from here must read the current page
    // itself.
    _initialized();
    _isInitialized = true;
}

// Gives the object a mouse event source if it has none and forwards its events to a member
// function. The lambda holds a Ref instead of a bare `this` and tests it on each call, so an empty
// Ref turns the event into nothing.
void VirtualRevista::listen(engine::SceneObject& object, Handler handler) {
    auto& events = object.getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
    events.MouseEvent.add([self = engine::Ref<VirtualRevista>(this), handler](
                              engine::Ref<engine::SceneObject> target, MouseEventType type) {
        if (self) {
            ((*self).*handler)(std::move(target), type);
        }
    });
}

void VirtualRevista::wireContent() {
    const engine::Ref<VirtualRevista> self(this);
    for (const auto& entry : contentButtons) {
        if (!entry) {
            continue;
        }
        // Copied while wiring: a later change to the entry's chapterPageIndex does not reach the
        // handler.
        const int page = entry->chapterPageIndex;
        const auto open = [self, page] {
            if (self) {
                self->LoadPage(page);
            }
        };
        // An entry is wired through its Button or through mouse events, not both, as one click
        // could otherwise load the page twice.
        if (auto* button = entry->getComponent<engine::Button>()) {
            button->onClick.add(open);
        } else {
            entry->sceneObject()
                .getOrAddComponent<VeskUtils::Events::MouseEventSystem>()
                .MouseEvent.add([open](engine::Ref<engine::SceneObject>, MouseEventType type) {
                    if (type == MouseEventType::CLICK) {
                        open();
                    }
                });
        }
    }
    if (contentOpenButton) {
        listen(*contentOpenButton, &VirtualRevista::OpenContent);
    }
    if (contentCloseButton) {
        contentCloseButton->onClick.add([self] {
            if (self) {
                self->CloseContent();
            }
        });
    }
}

// Reads the two lists in pairs by index, and the next control decides for its pair: with a Button
// on it the pair is wired through onClick, otherwise both objects get mouse listeners. Where
// prevBtn is the shorter list, the missing partner counts as null.
void VirtualRevista::wirePageTurns() {
    const engine::Ref<VirtualRevista> self(this);
    for (std::size_t i = 0; i < nextBtn.size(); ++i) {
        engine::SceneObject* next = nextBtn[i].get();
        engine::SceneObject* prev = i < prevBtn.size() ? prevBtn[i].get() : nullptr;
        auto* nextButton = next ? next->getComponent<engine::Button>() : nullptr;
        if (nextButton) {
            nextButton->onClick.add([self] {
                if (self) {
                    self->GoNext();
                }
            });
            if (auto* prevButton = prev ? prev->getComponent<engine::Button>() : nullptr) {
                prevButton->onClick.add([self] {
                    if (self) {
                        self->GoPrev();
                    }
                });
            }
            continue;
        }
        if (next) {
            listen(*next, &VirtualRevista::DoNextClick);
        }
        if (prev) {
            listen(*prev, &VirtualRevista::DoPrevClick);
        }
    }
}

void VirtualRevista::wireChapters() {
    // With no chapters to jump to, or no next controls, the controls of both lists are hidden
    // instead of wired.
    if (chapterPageNumbers.empty() || nextChapterBtns.empty()) {
        for (const auto* controls : {&nextChapterBtns, &prevChapterBtns}) {
            for (const auto& control : *controls) {
                if (control) {
                    control->setActive(false);
                }
            }
        }
        return;
    }
    const engine::Ref<VirtualRevista> self(this);
    for (std::size_t i = 0; i < nextChapterBtns.size(); ++i) {
        engine::SceneObject* next = nextChapterBtns[i].get();
        engine::SceneObject* prev = i < prevChapterBtns.size() ? prevChapterBtns[i].get() : nullptr;
        auto* nextButton = next ? next->getComponent<engine::Button>() : nullptr;
        if (nextButton) {
            nextButton->onClick.add([self] {
                if (self) {
                    self->GoChapter(1);
                }
            });
            if (auto* prevButton = prev ? prev->getComponent<engine::Button>() : nullptr) {
                prevButton->onClick.add([self] {
                    if (self) {
                        self->GoChapter(-1);
                    }
                });
            }
            continue;
        }
        if (next) {
            listen(*next, &VirtualRevista::DoNextChapterClick);
        }
        if (prev) {
            listen(*prev, &VirtualRevista::DoPrevChapterClick);
        }
    }
}

bool VirtualRevista::LoadPage(int pageNr) {
    VESKLogger::Log("Loading:" + std::to_string(pageNr));
    if (pages.empty()) {
        return false;
    }
    // The table of contents is put away here, so its entries need no closing step of their own.
    if (hasContent) {
        CloseContent();
    }
    const auto found = std::find_if(pages.begin(), pages.end(), [pageNr](const PageDefinition& p) {
        return p.contains(pageNr);
    });
    if (found == pages.end()) {
        return false;
    }
    // The detail images of the spread being left are released below, the one on show with them.
    if (_detailsOpen) {
        CloseDetails();
    }
    writeField(pageNr);
    // The index must be set before DoCache, which loads around it. The sprite is handed to the
    // renderer only afterwards, because found->page may have been empty until DoCache filled it.
    _currentDefinitionIndex = static_cast<int>(found - pages.begin());
    DoCache();
    if (doublePageRenderer) {
        doublePageRenderer->setSprite(found->page);
    }
    // The pointer may still rest on a region, so the preview has to change to the detail image of
    // the new spread.
    updatePreview();
    // Sent last, when index, images and field agree. Listeners get the number asked for: a request
    // for 13 sends 13 even if the spread also holds 12.
    PageChanged(pageNr);
    return true;
}

void VirtualRevista::LoadContentPage(int pageNr) {
    writeField(pageNr);
    InputFieldEndEdit(std::to_string(pageNr));
    LoadPage(pageNr);
}

// Takes the page from the field, not from the current index, and repairs the field when its text
// is unreadable or outside the page range. Reading the page can therefore change what the user
// sees. Without a field the result is whatever 0 normalises to.
int VirtualRevista::CurrentPageNumber() {
    const std::string text = pageNumberField ? pageNumberField->text() : "";
    const auto parsed = parsePageNumber(text);
    const int page = normalisePageNumber(parsed.value_or(0), _minPageNumber, _maxPageNumber);
    if (!parsed || *parsed != page) {
        writeField(page);
    }
    return page;
}

void VirtualRevista::InputFieldEndEdit(const std::string& value) {
    if (pages.empty()) {
        return;
    }
    // Unreadable text is treated like a typed 0. The normalised number is written back here
    // because LoadPage writes the field only once it has found a spread.
    const int page =
        normalisePageNumber(parsePageNumber(value).value_or(0), _minPageNumber, _maxPageNumber);
    writeField(page);
    LoadPage(page);
}

void VirtualRevista::GoNext() {
    // A spread takes two page numbers, so a turn from 12 asks for 14.
    step(2);
}

void VirtualRevista::GoPrev() {
    step(-2);
}

// Moves relative to the number in the field and does nothing while turning is off, as in the
// detail view, or when the text is no number. The sum may leave the page range; InputFieldEndEdit
// brings it back.
void VirtualRevista::step(int delta) {
    if (!canNavigate || !pageNumberField) {
        return;
    }
    const auto parsed = parsePageNumber(pageNumberField->text());
    if (!parsed) {
        return;
    }
    // Held to the page range first, so the step cannot run past the largest number.
    const long long from = std::clamp(*parsed, -1LL << 40, 1LL << 40);
    const std::string sum = std::to_string(from + delta);
    pageNumberField->setText(sum);
    InputFieldEndEdit(sum);
}

void VirtualRevista::writeField(long long number) {
    if (pageNumberField) {
        pageNumberField->setText(std::to_string(number));
    }
}

void VirtualRevista::GoChapter(int direction) {
    // Tested before the pages, so a wrong direction is reported even by an empty reader.
    if (direction != -1 && direction != 1) {
        throw engine::ArgumentError("Valid values for direction are -1 and 1!");
    }
    if (pages.empty()) {
        return;
    }
    const int current = CurrentPageNumber();
    std::optional<int> target;
    // Looks for the nearest chapter strictly beyond the current page, so the list need not be
    // sorted. With chapters 4, 20, 12 and current page 10, going forward takes 20 and then the
    // nearer 12, while going back finds 4.
    for (const int chapter : chapterPageNumbers) {
        const bool beyond = direction == 1 ? chapter > current : chapter < current;
        const bool nearer = !target || (direction == 1 ? chapter < *target : chapter > *target);
        if (beyond && nearer) {
            target = chapter;
        }
    }
    // Past the last chapter, or before the first, there is no target and the page stays.
    if (target) {
        LoadPage(*target);
    }
}

// Lists the spreads to keep loaded, the current one first and then its neighbours by distance, cut
// off at both ends. For index 1 of 10 with two neighbours a side the result is 1, 0, 2, 3; a
// neighbour count of 0 leaves just the current spread.
std::vector<int> VirtualRevista::cacheWindow() const {
    const int count = static_cast<int>(pages.size());
    std::vector<int> window{_currentDefinitionIndex};
    for (int d = 1; d <= neighboringPagesToCache; ++d) {
        if (_currentDefinitionIndex - d >= 0) {
            window.push_back(_currentDefinitionIndex - d);
        }
        if (_currentDefinitionIndex + d < count) {
            window.push_back(_currentDefinitionIndex + d);
        }
    }
    return window;
}

// Works in three passes: mark the window, load what it lacks, release what lies outside. An image
// still inside the window is kept, so a turn to a neighbour loads only the spreads that newly
// enter.
void VirtualRevista::DoCache() {
    const std::vector<int> window = cacheWindow();
    for (PageDefinition& page : pages) {
        page.isActiveInCache = false;
    }
    for (const int index : window) {
        PageDefinition& page = pages[index];
        page.isActiveInCache = true;
        if (!page.page) {
            page.page = loadImage(doubleLocationInResources, page.ToString());
        }
    }
    PageDefinition& current = pages[_currentDefinitionIndex];
    // Detail images are held for the current spread only, two for each page number: 12 and 13 give
    // 12_1, 12_2, 13_1, 13_2. Once set, the list counts as loaded even if some entries are empty,
    // so showing the same spread again does not repeat the lookups.
    if (!current.detailSprites) {
        std::vector<engine::Ref<engine::Sprite>> details;
        for (const std::int32_t number : current.pageNumbers) {
            for (int k = 1; k <= 2; ++k) {
                details.push_back(loadImage(detailLocationInResources,
                                            std::to_string(number) + "_" + std::to_string(k)));
            }
        }
        current.detailSprites = std::move(details);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        PageDefinition& page = pages[i];
        if (!page.isActiveInCache) {
            releaseImage(page.page);
        }
        // Resetting the list, not just its entries, is what makes DoCache load the details again
        // on a later visit.
        if (static_cast<int>(i) != _currentDefinitionIndex && page.detailSprites) {
            for (auto& detail : *page.detailSprites) {
                releaseImage(detail);
            }
            page.detailSprites.reset();
        }
    }
}

engine::Ref<engine::Sprite> VirtualRevista::loadImage(const std::string& prefix,
                                                      const std::string& name) {
    // Atlas sprites are found by bare name; the prefix matters only for resource paths.
    if (useAtlas) {
        return _atlas ? engine::Ref<engine::Sprite>(_atlas->find(name)) : nullptr;
    }
    return engine::RenderAssets::instance().loadSprite(prefix + name);
}

void VirtualRevista::releaseImage(engine::Ref<engine::Sprite>& image) {
    // Atlas sprites belong to the atlas; resource sprites go with their texture.
    if (image && !useAtlas) {
        engine::RenderAssets::instance().unload(*image);
    }
    // Empties the caller's own reference in both modes, so the next DoCache that needs the image
    // sees it as not loaded.
    image.reset();
}

const PageDefinition* VirtualRevista::currentPage() const {
    // The index starts at 0 even when there are no pages, so the upper bound has to be tested as
    // well.
    if (_currentDefinitionIndex < 0 || _currentDefinitionIndex >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    return &pages[_currentDefinitionIndex];
}

engine::Ref<engine::Sprite> VirtualRevista::regionDetail(std::size_t region) const {
    const PageDefinition* page = currentPage();
    return page ? page->detail(region) : nullptr;
}

void VirtualRevista::setBlockPreview(bool block) {
    if (block) {
        // A pending unblock must be cancelled, or it would lift this new block at the end of the
        // frame.
        stopRoutine(_unblock);
        _blockPreview = true;
        return;
    }
    // One pending routine is enough: further calls with false in the same frame start no second
    // one.
    if (!_unblock) {
        _unblock = startRoutine(clearBlockPreviewAtEndOfFrame());
    }
}

engine::Routine VirtualRevista::clearBlockPreviewAtEndOfFrame() {
    co_yield engine::wait::EndOfFrame{};
    _blockPreview = false;
}

void VirtualRevista::OpenContent(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type != MouseEventType::CLICK || pages.empty()) {
        return;
    }
    if (content) {
        content->setActive(true);
    }
    ContentHandler(true);
    // While the table is open, HandleMouseEvent drops the events of the page regions.
    setBlockPreview(true);
}

// Also runs when the table is not open, as LoadPage calls it on each load of a reader with
// content. Listeners of ContentHandler must therefore accept a repeated false.
void VirtualRevista::CloseContent() {
    if (content) {
        content->setActive(false);
    }
    if (contentOpenButton) {
        contentOpenButton->setActive(true);
    }
    ContentHandler(false);
    setBlockPreview(false);
}

bool VirtualRevista::contentOpen() const {
    // Asks the object itself instead of keeping a flag, so a change of its active state made
    // elsewhere is seen too.
    return content && content->activeSelf();
}

void VirtualRevista::ShowDetails(engine::Ref<engine::Sprite> image) {
    if (detailView) {
        detailView->setSprite(std::move(image));
    }
    if (detailViewHolder) {
        detailViewHolder->setActive(true);
    }
    if (previewFrame) {
        previewFrame->setActive(false);
    }
    // No EXIT comes while hover events are off: what was hovered counts as left.
    _isOver.fill(false);
    // Set before the event, so a listener that asks detailsOpen already gets true.
    _detailsOpen = true;
    DetailedViewEnabled(true);
    setHoverCapture(false);
    // Stops step and the chapter mouse handlers until CloseDetails allows turning again.
    canNavigate = false;
}

void VirtualRevista::CloseDetails() {
    if (detailViewHolder) {
        detailViewHolder->setActive(false);
    }
    if (detailView) {
        // Lets go of the sprite, since DoCache may unload that image when the spread is left.
        detailView->setSprite(nullptr);
    }
    _detailsOpen = false;
    DetailedViewEnabled(false);
    setHoverCapture(true);
    canNavigate = true;
}

void VirtualRevista::setHoverCapture(bool capture) {
    // The switch sits on the shared processor instance, not on this reader's own listeners.
    MouseEventProccessor::Instance().captureMouseMouveEvents = capture;
}

void VirtualRevista::HandleMouseEvent(engine::Ref<engine::SceneObject> target,
                                      MouseEventType type) {
    if (_blockPreview || !target) {
        return;
    }
    const auto found = std::find(pageColliders.begin(), pageColliders.end(), target);
    if (found == pageColliders.end()) {
        return;
    }
    // A region's number is its place in pageColliders, so the order of that list decides which
    // detail image belongs to which area. Colliders past kRegionCount are ignored, as _isOver has
    // no slot for them.
    const auto region = static_cast<std::size_t>(found - pageColliders.begin());
    if (region >= kRegionCount) {
        return;
    }
    if (type == MouseEventType::ENTER || type == MouseEventType::EXIT) {
        _isOver[region] = type == MouseEventType::ENTER;
        updatePreview();
    } else if (type == MouseEventType::CLICK && !_detailsOpen) {
        if (auto image = regionDetail(region)) {
            ShowDetails(std::move(image));
        }
    }
}

void VirtualRevista::updatePreview() {
    if (!previewFrame) {
        return;
    }
    // Hidden first and shown again only if a hovered region has an image. If two regions are
    // flagged, the higher one wins, because its sprite is set last.
    previewFrame->setActive(false);
    for (std::size_t i = 0; i < kRegionCount; ++i) {
        if (!_isOver[i]) {
            continue;
        }
        if (auto image = regionDetail(i)) {
            if (previewImage) {
                previewImage->setSprite(std::move(image));
            }
            previewFrame->setActive(true);
        }
    }
}

void VirtualRevista::DoCloseDetails(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // Without the test of _detailsOpen, a stray click would send DetailedViewEnabled(false) and
    // switch page turning on.
    if (type == MouseEventType::CLICK && _detailsOpen) {
        CloseDetails();
    }
}

void VirtualRevista::DoNextClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // Mouse listeners get hover events too, hence the test for a click; whether turning is allowed
    // is left to step.
    if (type == MouseEventType::CLICK) {
        GoNext();
    }
}

void VirtualRevista::DoPrevClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type == MouseEventType::CLICK) {
        GoPrev();
    }
}

void VirtualRevista::DoNextChapterClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // GoChapter does not look at canNavigate itself, so the test is made here, unlike in the page
    // turn handlers.
    if (type == MouseEventType::CLICK && canNavigate) {
        GoChapter(1);
    }
}

void VirtualRevista::DoPrevChapterClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type == MouseEventType::CLICK && canNavigate) {
        GoChapter(-1);
    }
}

}  // namespace VeskUtils::Interface::VirtualRevista
