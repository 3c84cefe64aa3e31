#include "folder_owner.h"

#include <windows.h>
#include <aclapi.h>

namespace {

// The running user's security identifier, or false when the process's token cannot be read.
bool ReadRunningUser(TOKEN_USER& user, DWORD size) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  const bool read = GetTokenInformation(token, TokenUser, &user, size, &size);
  CloseHandle(token);
  return read;
}

}  // namespace

bool OwnedByRunningUser(const std::filesystem::path& folder) {
  // Room for the token's user entry with the longest identifier there can be.
  union {
    TOKEN_USER user;
    unsigned char bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  } running{};
  if (!ReadRunningUser(running.user, sizeof running.bytes)) return false;
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                            nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  const bool owned = EqualSid(owner, running.user.User.Sid);
  LocalFree(descriptor);
  return owned;
}
