/*
 * Fills a build's settings from a JSON object, one member at a time, under keys spelled like the
 * fields they fill.
 */
#include "foundation/settings/ToolsSettings.h"

void from_json(const Json& json, ToolsSettings& settings)
{
    // The spelling of the keys is uneven, and JSON names are case-sensitive: IOSAppId stands
    // beside iOSProductionConfigURL, and deeplinkURL, useLocalCache and filenames start in lower
    // case.
    ReadMember(json, "ServerAppName", settings.ServerAppName);
    // BaseURL() and ConfigURL() choose by this value: NonProduction gives NonProdBaseURL and
    // AndroidNonProdConfigURL.
    ReadMember(json, "Environment", settings.Environment);
    ReadMember(json, "AndroidStore", settings.AndroidStore);
    ReadMember(json, "ProductionBaseURL", settings.ProductionBaseURL);
    ReadMember(json, "NonProdBaseURL", settings.NonProdBaseURL);
    ReadMember(json, "iOSProductionConfigURL", settings.iOSProductionConfigURL);
    ReadMember(json, "iOSNonProdConfigURL", settings.iOSNonProdConfigURL);
    ReadMember(json, "AndroidProductionConfigURL", settings.AndroidProductionConfigURL);
    ReadMember(json, "AndroidNonProdConfigURL", settings.AndroidNonProdConfigURL);
    ReadMember(json, "UseContentEncryption", settings.UseContentEncryption);
    ReadMember(json, "ContentEncryptionKey", settings.ContentEncryptionKey);
    ReadMember(json, "TargetFrameRate", settings.TargetFrameRate);
    ReadMember(json, "AndroidAppId", settings.AndroidAppId);
    ReadMember(json, "IOSAppId", settings.IOSAppId);
    ReadMember(json, "deeplinkURL", settings.deeplinkURL);
    ReadMember(json, "useLocalCache", settings.useLocalCache);
    ReadMember(json, "filenames", settings.filenames);
    ReadMember(json, "SupportEmail", settings.SupportEmail);
    ReadMember(json, "SiblingAppId", settings.SiblingAppId);
    ReadMember(json, "StartScene", settings.StartScene);
}
