#pragma once
// The worker's status codes and the language key of each one's status line.

enum PatchStatus {
    STATUS_READY = 0,
    STATUS_SUCCESS = 1,
    STATUS_MAKE_DIR = 2,
    STATUS_EXTRACT = 3,
    STATUS_IEREG_ERROR = 4,
    STATUS_NPREG_ERROR = 5,
    STATUS_FAILED = 6,
};

// Null for a code outside the table: such a status has no text.
inline const wchar_t* StatusTextKey(int code) {
    static const wchar_t* const keys[] = {L"status_ready",       L"status_success",     L"status_make_dir",
                                          L"status_extract",     L"status_iereg_error", L"status_npreg_error",
                                          L"status_failed"};
    return code >= 0 && code < static_cast<int>(sizeof keys / sizeof keys[0]) ? keys[code] : nullptr;
}
