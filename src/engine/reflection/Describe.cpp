/*
 * Turns the outlines that TypeBuilder makes into entries of a ClassDescription. These functions
 * are not templates, so the templates in the header only gather types and function keys and leave
 * the rest to them. Entries are appended, so the order of calls is the order of description.
 */
#include "engine/reflection/Describe.h"

namespace Engine::Reflection {

namespace {

// The parameters are copied out of the outline's span into the method's own list.
Method ToMethod(const char* name, const MethodOutline& outline) {
    return {.Name = name,
            .Parameters = {outline.Parameters.begin(), outline.Parameters.end()},
            .Result = outline.Result,
            .IsStatic = outline.IsStatic,
            .Function = outline.Function,
            .Thunk = outline.Thunk};
}

}  // namespace

void AddVariable(ClassDescription& description, const char* name, MemberRole role, const Type& type,
                 std::ptrdiff_t offset, void* staticAddress) {
    description.Members.push_back({name, role, &type, offset, staticAddress});
}

void AddProperty(ClassDescription& description, const char* name, const MethodOutline& getter,
                 const MethodOutline& setter) {
    // An outline without a Thunk means that there is no setter. A setter taking std::string_view
    // fits a getter returning std::string, since Held turns both into std::string.
    const bool setterFits = !setter.Thunk || (setter.Parameters.size() == 1 && setter.Parameters[0] == getter.Result);
    if (!getter.Result || !getter.Parameters.empty() || !setterFits) {
        throw Error("the property \"{}\" needs a getter without arguments, and a setter of the same type", name);
    }
    description.Members.push_back({.Name = name,
                                   .Role = MemberRole::Property,
                                   .ValueType = getter.Result,
                                   .Getter = ToMethod(name, getter),
                                   .Setter = ToMethod(name, setter)});
}

void AddMethod(ClassDescription& description, const char* name, const MethodOutline& method) {
    description.Methods.push_back(ToMethod(name, method));
}

}  // namespace Engine::Reflection
