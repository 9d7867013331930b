#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Visual {

// Shows exactly one of its children (pictures of a game piece, digits, looks of a button) and
// hides the others. Beside each child it may keep one component of that child, for callers that
// need more than the object.
class ObjectSequence : public engine::Component {
public:
    // A scene file lists the objects of SavedComponents; each entry is that object's component of
    // the type named by NameOfComponentToSave, taken once every object of the scene exists.
    class SavedComponentsField {
    public:
        explicit SavedComponentsField(ObjectSequence& owner) : owner(owner) {}
        ObjectSequence& owner;
    };

    ObjectSequence() = default;

    static void describe(engine::Fields<ObjectSequence>& f);

    engine::Event<ObjectSequence&, unsigned int> CurrentChildChanged;

    std::vector<engine::Ref<engine::SceneObject>> children;
    std::string NameOfComponentToSave = "Transform";
    std::vector<engine::Ref<engine::Component>> SavedComponents;
    bool startRandom = false;

    unsigned int CurrentChildIndex() const noexcept { return _currentChild; }
    // An index past the last child (a negative one counts as huge) shows the last child, with a
    // warning.
    void setCurrentChildIndex(unsigned int spriteIndex);
    void setCurrentChildIndex(int spriteIndex);
    void setRandomCurrentChildIndex();
    engine::Ref<engine::SceneObject> CurrentChild() const;

    // The saved component at index as a T; an index past the end gives the last one, with a
    // warning; a component of another type gives nothing, with an error.
    template <class T>
    T* GetSavedComponentAt(unsigned int index) const {
        engine::Component* saved = savedComponentAt(index);
        if (!saved) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(saved);
        if (!typed) {
            engine::Console::error("Type missmatch, returning null");
        }
        return typed;
    }
    template <class T>
    T* GetCurrentSavedComponent() const {
        return GetSavedComponentAt<T>(_currentChild);
    }

    void DispatchChangeEvent() { CurrentChildChanged(*this, _currentChild); }

protected:
    void awake() override { showEditedChild(); }
    void start() override;
    void update() override { showEditedChild(); }

private:
    void show(unsigned int asked, const std::string& askedText);
    unsigned int clamped(unsigned int index) const;
    // Shows the current child alone; nothing changes when it already is the only one shown.
    void render();
    // An index edited without the setter (by a scene file or an editor) takes effect here.
    void showEditedChild();
    engine::Component* savedComponentAt(unsigned int index) const;

    unsigned int _currentChild = 0;
    unsigned int _actualCurrentChild = 0;
    SavedComponentsField savedComponentsField_{*this};
};

}  // namespace VeskUtils::Visual

namespace engine {

template <>
struct FieldCodec<VeskUtils::Visual::ObjectSequence::SavedComponentsField> {
    using Field = VeskUtils::Visual::ObjectSequence::SavedComponentsField;
    static void read(const Json& json, Field& value, LoadContext& context);
    static void copy(const Field& from, Field& to, const CopyContext& copies);
};

}  // namespace engine
