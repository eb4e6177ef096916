/*
 * Wraps system handles and COM references in owners that release them when they go. Owned takes a
 * traits type that names the handle type, its invalid value, the test for a valid handle and the
 * close call. The aliases below fix the traits for each kind of handle. Owned can be moved but not
 * copied. ComPtr holds one COM reference and can be both copied and moved. ComApartment pairs COM
 * initialisation with its matching release for the calling thread.
 */
#pragma once
#include <windows.h>
#include <objbase.h>

#include <utility>

namespace ui {

// One owner per system handle: the handle is released when its owner goes.
template <typename Traits>
class Owned {
public:
    using Type = typename Traits::Type;

    Owned() = default;
    // Takes ownership of the value as given.
    explicit Owned(Type value) : value(value) {}
    ~Owned() { Reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // After a move the source holds the invalid value and closes nothing.
    Owned(Owned&& other) noexcept : value(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        // The self-check keeps a self-move from closing the handle and then storing the invalid
        // value.
        if (this != &other) Reset(other.Release());
        return *this;
    }

    Type Get() const { return value; }
    bool Valid() const { return Traits::Valid(value); }
    explicit operator bool() const { return Valid(); }
    // Hands the handle to the caller and leaves this owner invalid, so its destructor closes
    // nothing.
    Type Release() { return std::exchange(value, Traits::Invalid()); }
    void Reset(Type newValue = Traits::Invalid()) {
        // The old handle is closed before the new one is stored.
        if (Traits::Valid(value)) Traits::Close(value);
        value = newValue;
    }
    // For calls that hand a new handle out through a pointer.
    Type* Receive() {
        // A handle already held is closed first, so the call that writes through the pointer
        // cannot leak it.
        Reset();
        return &value;
    }

private:
    Type value = Traits::Invalid();
};

struct KernelHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return nullptr; }
    // Kernel calls report failure as either null or INVALID_HANDLE_VALUE depending on the call, so
    // both count as no handle.
    static bool Valid(Type h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Type h) { ::CloseHandle(h); }
};
struct RegKeyTraits {
    using Type = HKEY;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::RegCloseKey(h); }
};
struct GdiObjectTraits {
    using Type = HGDIOBJ;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DeleteObject(h); }
};
struct MemoryDcTraits {
    using Type = HDC;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DeleteDC(h); }
};
struct IconTraits {
    using Type = HICON;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DestroyIcon(h); }
};
struct MenuTraits {
    using Type = HMENU;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::DestroyMenu(h); }
};
struct FindTraits {
    using Type = HANDLE;
    // INVALID_HANDLE_VALUE is the failure value of FindFirstFileW, so it is the empty state here.
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool Valid(Type h) { return h != INVALID_HANDLE_VALUE && h != nullptr; }
    static void Close(Type h) { ::FindClose(h); }
};
struct LibraryTraits {
    using Type = HMODULE;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::FreeLibrary(h); }
};
struct GlobalMemoryTraits {
    using Type = HGLOBAL;
    static Type Invalid() { return nullptr; }
    static bool Valid(Type h) { return h != nullptr; }
    static void Close(Type h) { ::GlobalFree(h); }
};

using KernelHandle = Owned<KernelHandleTraits>;
using RegKey = Owned<RegKeyTraits>;
using GdiObject = Owned<GdiObjectTraits>;
using MemoryDc = Owned<MemoryDcTraits>;
using IconHandle = Owned<IconTraits>;
using MenuHandle = Owned<MenuTraits>;
using FindHandle = Owned<FindTraits>;
using Library = Owned<LibraryTraits>;
using GlobalMemory = Owned<GlobalMemoryTraits>;

// Holds one reference to a COM object.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { Reset(); }
    // A copy takes its own reference.
    ComPtr(const ComPtr& other) : ptr(other.ptr) {
        if (ptr) ptr->AddRef();
    }
    ComPtr& operator=(const ComPtr& other) {
        // AddRef comes before Reset, so a self-assignment does not release the last reference
        // before taking it again.
        if (other.ptr) other.ptr->AddRef();
        Reset();
        ptr = other.ptr;
        return *this;
    }
    ComPtr(ComPtr&& other) noexcept : ptr(std::exchange(other.ptr, nullptr)) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            ptr = std::exchange(other.ptr, nullptr);
        }
        return *this;
    }

    T* Get() const { return ptr; }
    T* operator->() const { return ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    void Reset() {
        // The pointer is cleared before Release, so it never names an object that Release has
        // freed.
        if (ptr) std::exchange(ptr, nullptr)->Release();
    }
    T** Receive() {
        // The reference already held is released before the out-pointer is handed out.
        Reset();
        return &ptr;
    }
    // Takes over a reference the caller already holds.
    void Adopt(T* p) {
        // No AddRef: the reference passed in becomes this pointer's own.
        Reset();
        ptr = p;
    }

private:
    T* ptr = nullptr;
};

// COM for the calling thread, for as long as the object lives.
class ComApartment {
public:
    // Initialises COM for the calling thread in the given model, single-threaded apartment by
    // default, and keeps the result.
    explicit ComApartment(DWORD model = COINIT_APARTMENTTHREADED) : result(::CoInitializeEx(nullptr, model)) {}
    ~ComApartment() {
        // S_FALSE, meaning the thread was already initialised, also counts as success and needs
        // its matching CoUninitialize; a failed call, such as one asking for a different model,
        // does not.
        if (SUCCEEDED(result)) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result;
};

}  // namespace ui
