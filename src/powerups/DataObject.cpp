#include "powerups/DataObject.h"

#include "platform/FieldVisitor.h"
#include "platform/Resources.h"

void DataObject::Fields(FieldVisitor& v) {
    v.Asset("templates", templates);
}

TemplatePtr DataObject::Find(const std::string& name) {
    // The list may grow at run time; index what was added since the last look-up.
    for (; indexed_ < templates.size(); ++indexed_)
        if (TemplatePtr tpl = Resources::Load(templates[indexed_])) byName_.emplace(tpl->name(), tpl);
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}
