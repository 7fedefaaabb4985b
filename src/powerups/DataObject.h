#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

// The named template list: object templates the game looks up by their object name rather than by
// resource path (the chilling cloud finds "GlassPlank4" for a frozen "WoodPlank4 (3)").
class DataObject final : public Behaviour {
public:
    COMPONENT_TYPE(DataObject)

    // Resource paths of the listed templates.
    std::vector<std::string> templates;

    void Fields(FieldVisitor& visitor) override;

    // The listed template whose object is named exactly `name`; null when none is.
    TemplatePtr Find(const std::string& name);

private:
    // Built on first use from the list; a path that fails to load is logged once and left out.
    std::map<std::string, TemplatePtr> byName_;
    size_t indexed_ = 0;
};
