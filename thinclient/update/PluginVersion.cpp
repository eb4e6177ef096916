/*
 * Checks the installed browser plug-in: it creates the COM control in process, calls its version
 * method through IDispatch, and compares the answer, converted to ANSI, with the expected text.
 * COM is set up only for the duration of this question, through a scoped apartment.
 */
#include "thinclient/update/PluginVersion.h"

#include <windows.h>
#include <oaidl.h>

#include "thinclient/update/AnsiText.h"
#include "ui/Handles.h"

namespace {

const CLSID kPluginClass = {0xDF16913A, 0xEA93, 0x4024, {0x9B, 0xAB, 0xDA, 0x99, 0xAF, 0x7F, 0x53, 0x0A}};
const IID kPluginInterface = {0xE1F4C40D, 0x8A97, 0x4B60, {0x85, 0x1B, 0x27, 0xE8, 0xC9, 0x6D, 0x44, 0xFF}};
constexpr DISPID kGetPluginVersion = 1;

// Asks the control on a thread that has COM; false when it cannot be asked.
bool AskVersion(std::wstring& version) {
    ui::ComPtr<IDispatch> plugin;
    if (FAILED(::CoCreateInstance(kPluginClass, nullptr, CLSCTX_INPROC_SERVER, kPluginInterface,
                                  reinterpret_cast<void**>(plugin.Receive()))) ||
        !plugin)
        return false;
    DISPPARAMS none{};
    VARIANT result;
    ::VariantInit(&result);
    HRESULT hr = plugin->Invoke(kGetPluginVersion, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, &result,
                                nullptr, nullptr);
    // A result of another type, such as a number, is converted to text in place before it is read.
    if (SUCCEEDED(hr) && result.vt != VT_BSTR) hr = ::VariantChangeType(&result, &result, 0, VT_BSTR);
    // A null BSTR leaves the version empty but still counts as a successful answer.
    if (SUCCEEDED(hr) && result.bstrVal) version.assign(result.bstrVal, ::SysStringLen(result.bstrVal));
    ::VariantClear(&result);
    return SUCCEEDED(hr);
}

}  // namespace

bool IsPluginCurrent(const std::string& pluginVersion) {
    std::wstring version;
    bool answered;
    {
        ui::ComApartment apartment;
        answered = AskVersion(version);
        ::CoFreeUnusedLibraries();
    }
    // The match is exact and case-sensitive, so "1.2" does not equal "1.2.0".
    return answered && ToAnsi(version) == pluginVersion;
}
