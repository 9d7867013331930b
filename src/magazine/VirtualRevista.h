#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/ContentButton.h"
#include "src/magazine/ImageType.h"
#include "src/magazine/PageDefinition.h"

namespace VeskUtils::Interface::VirtualRevista {

// The magazine reader: shows the printed magazine spread by spread, turns spreads, jumps to a
// typed page, to the next or previous chapter and to an entry of the table of contents, keeps
// the spreads around the current one loaded, and zooms: each page has two regions whose detail
// image is previewed on hover and shown full size on a click, until the back control.
class VirtualRevista final : public engine::Component {
public:
    static void describe(engine::Fields<VirtualRevista>& fields);

    static constexpr std::size_t kRegionCount = 4;

    bool useAtlas = false;
    ImageType imageType = ImageType::PNG;
    // The resource path of the atlas the images come from when useAtlas is set.
    std::string spriteAtlas;
    std::vector<engine::Ref<engine::SceneObject>> pageColliders;
    engine::Ref<engine::SpriteRenderer> doublePageRenderer;
    engine::Ref<engine::SpriteRenderer> previewImage;
    bool autoLoad = true;
    std::int32_t neighboringPagesToCache = 2;
    std::vector<PageDefinition> pages;
    engine::Ref<engine::InputField> pageNumberField;
    std::vector<engine::Ref<engine::SceneObject>> nextBtn;
    std::vector<engine::Ref<engine::SceneObject>> prevBtn;
    std::vector<engine::Ref<engine::SceneObject>> nextChapterBtns;
    std::vector<engine::Ref<engine::SceneObject>> prevChapterBtns;
    engine::Ref<engine::SceneObject> previewFrame;
    bool canNavigate = true;
    bool hasContent = true;
    std::vector<std::int32_t> chapterPageNumbers;
    engine::Ref<engine::SceneObject> content;
    std::vector<engine::Ref<ContentButton>> contentButtons;
    engine::Ref<engine::Button> contentCloseButton;
    engine::Ref<engine::SceneObject> contentOpenButton;
    engine::Ref<engine::SceneObject> detailViewHolder;
    engine::Ref<engine::SpriteRenderer> detailView;
    engine::Ref<engine::SceneObject> detailViewBackButton;
    std::string doubleLocationInResources;
    std::string detailLocationInResources;

    engine::Event<int> PageChanged;
    engine::Event<bool> DetailedViewEnabled;
    engine::Event<bool> ContentHandler;

    bool isInitialized() const noexcept { return _isInitialized; }
    // Called when the reader has started; at once when it already has.
    engine::ListenerToken AddInitialized(std::function<void()> handler);
    void RemoveInitialized(engine::ListenerToken token) { _initialized.remove(token); }

    int currentDefinitionIndex() const noexcept { return _currentDefinitionIndex; }
    int minPageNumber() const noexcept { return _minPageNumber; }
    int maxPageNumber() const noexcept { return _maxPageNumber; }
    bool isOver(std::size_t region) const { return _isOver.at(region); }
    const engine::Ref<engine::SpriteAtlas>& atlas() const noexcept { return _atlas; }

    // Shows the spread holding the page; false, changing nothing, when no spread holds it.
    bool LoadPage(int pageNr);
    void LoadContentPage(int pageNr);
    int CurrentPageNumber();
    void InputFieldEndEdit(const std::string& value);
    void GoNext();
    void GoPrev();
    // Only -1 and 1; any other direction is a programming error.
    void GoChapter(int direction);

    bool BlockPreview() const noexcept { return _blockPreview; }
    // True at once; false at the end of this frame, so the click that closed something else does
    // not reach a page region as well.
    void setBlockPreview(bool block);

    void OpenContent(engine::Ref<engine::SceneObject> target,
                     VeskUtils::Events::MouseEventType type);
    void CloseContent();
    bool contentOpen() const;

    // The one detail-view state, whoever opens or closes it: the view shown with its image,
    // turning off, hover capture off, the preview hidden, DetailedViewEnabled(true); and back.
    void ShowDetails(engine::Ref<engine::Sprite> image);
    void CloseDetails();
    bool detailsOpen() const noexcept { return _detailsOpen; }

    void HandleMouseEvent(engine::Ref<engine::SceneObject> target,
                          VeskUtils::Events::MouseEventType type);
    void DoCloseDetails(engine::Ref<engine::SceneObject> target,
                        VeskUtils::Events::MouseEventType type);
    void DoNextClick(engine::Ref<engine::SceneObject> target,
                     VeskUtils::Events::MouseEventType type);
    void DoPrevClick(engine::Ref<engine::SceneObject> target,
                     VeskUtils::Events::MouseEventType type);
    void DoNextChapterClick(engine::Ref<engine::SceneObject> target,
                            VeskUtils::Events::MouseEventType type);
    void DoPrevChapterClick(engine::Ref<engine::SceneObject> target,
                            VeskUtils::Events::MouseEventType type);

    // The detail image of region i of the current spread; empty when there is none.
    engine::Ref<engine::Sprite> regionDetail(std::size_t region) const;
    const PageDefinition* currentPage() const;

protected:
    void start() override;

private:
    using Handler = void (VirtualRevista::*)(engine::Ref<engine::SceneObject>,
                                             VeskUtils::Events::MouseEventType);
    void listen(engine::SceneObject& object, Handler handler);
    void wireContent();
    void wirePageTurns();
    void wireChapters();
    void step(int delta);
    void writeField(long long number);
    void DoCache();
    std::vector<int> cacheWindow() const;
    engine::Ref<engine::Sprite> loadImage(const std::string& prefix, const std::string& name);
    void releaseImage(engine::Ref<engine::Sprite>& image);
    void updatePreview();
    void setHoverCapture(bool capture);
    engine::Routine clearBlockPreviewAtEndOfFrame();

    engine::Event<> _initialized;
    bool _isInitialized = false;
    bool _blockPreview = false;
    bool _detailsOpen = false;
    int _currentDefinitionIndex = 0;
    int _minPageNumber = 0;
    int _maxPageNumber = 0;
    std::array<bool, kRegionCount> _isOver{};
    engine::Ref<engine::SpriteAtlas> _atlas;
    engine::RoutineHandle _unblock;
};

}  // namespace VeskUtils::Interface::VirtualRevista
