/*
 * Stores the component types and their fields and finds them by scanning in the order they were
 * added. Lookups return nullptr for an unknown name or type, while registering a duplicate throws
 * std::logic_error and leaves the lists as they were.
 */
#include "platform/scene/ComponentRegistry.hpp"

namespace platform {

const FieldInfo* ComponentTypeInfo::field(std::string_view name) const {
  for (const auto& f : fields_)
    if (f->name() == name) return f.get();
  return nullptr;
}

void ComponentTypeInfo::addField(std::unique_ptr<FieldInfo> f) {
  // "type" and "enabled" sit beside the fields in a component's entry.
  if (f->name() == "type" || f->name() == "enabled" || field(f->name()))
    throw std::logic_error("component \"" + name_ + "\": field name \"" + f->name() +
                           "\" is taken");
  fields_.push_back(std::move(f));
}

// Runs the callbacks in the order they were added, so a later one can build on an earlier one.
void ComponentTypeInfo::afterLoad(Component& c) const {
  for (const auto& finish : afterLoad_) finish(c);
}

void ComponentTypeInfo::addAfterLoad(std::function<void(Component&)> finish) {
  afterLoad_.push_back(std::move(finish));
}

const ComponentTypeInfo* ComponentRegistry::find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name() == name) return t.get();
  return nullptr;
}

const ComponentTypeInfo* ComponentRegistry::find(std::type_index type) const {
  for (const auto& t : types_)
    if (t->type() == type) return t.get();
  return nullptr;
}

// typeid gives the object's dynamic type, so a class derived from a registered one is not found
// unless it is registered itself.
const ComponentTypeInfo* ComponentRegistry::typeOf(const Component& c) const {
  return find(std::type_index(typeid(c)));
}

ComponentTypeInfo& ComponentRegistry::insert(std::unique_ptr<ComponentTypeInfo> info) {
  if (find(info->name()) || find(info->type()))
    throw std::logic_error("component type \"" + info->name() + "\" is registered twice");
  // The list holds pointers, so the returned reference, which ComponentType keeps while fields are
  // chained, stays valid when the vector grows.
  types_.push_back(std::move(info));
  return *types_.back();
}

}  // namespace platform
