/*
 * Every typed read goes through getMember, which finds the member or yields null. The value's kind
 * is then tested before rapidjson's typed getters run, because those assert on a wrong kind.
 */
#include "Classes/Component/Socket/RuvJsonReader.h"

const rapidjson::Value* RuvJsonReader::getMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // FindMember may only be called on an object, hence the test above.
    rapidjson::Value::ConstMemberIterator member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

const rapidjson::Value* RuvJsonReader::getObject(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = getMember(object, name);
    return value != nullptr && value->IsObject() ? value : nullptr;
}

const rapidjson::Value* RuvJsonReader::getArray(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = getMember(object, name);
    return value != nullptr && value->IsArray() ? value : nullptr;
}

bool RuvJsonReader::getInt(const rapidjson::Value& object, const char* name, int& out) {
    const rapidjson::Value* value = getMember(object, name);
    // IsInt also refuses numbers outside the 32-bit range: 3000000000 reads as absent.
    if (value == nullptr || !value->IsInt()) {
        return false;
    }
    out = value->GetInt();
    return true;
}

bool RuvJsonReader::getString(const rapidjson::Value& object, const char* name, std::string& out) {
    const rapidjson::Value* value = getMember(object, name);
    if (value == nullptr || !value->IsString()) {
        return false;
    }
    // Passing the length keeps a text with an embedded zero character whole.
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}
