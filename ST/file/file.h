// The engine's file service: whole-entry reads from password-protected zip packs (with the
// current pack that every loader consults), small file and folder helpers for profiles,
// saves and settings, and a dormant text log. One global object, QOR::ifile.
// Depends on libzip (inside zip.cpp only) and the platform message box.
// NOTE: one Pack, one ZipData and one current pack: packs are read by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct zip;

namespace QOR {

// Node of a singly linked list of names as FindDir returns it; the caller owns nodes and
// names (delete[] Value, delete node).
template <class T>
struct QORVECPTR {
    int Index;
    T Value;
    QORVECPTR* Next;
    QORVECPTR() : Index(0), Value(0), Next(0) {}
};

// Information of the entry that ZipFindFile made current; uncompressed_size is the length of
// the bytes ZipReadFile puts into ZipData.
struct ZIPFILEINFO {
    uint64_t uncompressed_size;
    uint64_t compressed_size;
    uint32_t crc;
};

class iFile {
public:
    char WorkBuf[260];
    bool LogOpen;
    char* LogName;
    char* LogFolder;
    char EntryName[250];
    // Point at globals that live as long as the program; never copied, never freed here.
    char* CurrentPack;
    char* CurrentPass;
    uint8_t* ZipData;
    ZIPFILEINFO ZipFileInfo;
    struct zip* Pack;
    // Index of the entry ZipFindFile found in Pack; -1 when none.
    int64_t ZipEntry;

    iFile();
    ~iFile();
    iFile(const iFile&) = delete;
    iFile& operator=(const iFile&) = delete;

    // Zip packs: 1 on success, -1 on failure.
    int ZipOpen(char const* path);
    int ZipFindFile(char const* name);
    int ZipReadFile(char const* password);
    int ZipClearData();
    int ZipCloze();
    void ZipSetCurrentPack(char* pack) { CurrentPack = pack; }
    void ZipSetCurrentPass(char* pass) { CurrentPass = pass; }

    // Files and folders. Backslashes in paths are separators.
    bool CheckFileExist(char const* path);
    int CreateNewEmptyFile(char const* path);
    char* FileRead(char const* path);
    int FileDel(char const* path);
    int DirDel(char const* path);
    int WriteInFileBack(char const* path, char const* text);
    int WriteInFileFirst(char const* path, char const* text);
    // The working folder in WorkBuf; "" when it is longer than WorkBuf holds (use
    // CurrentDirPath for a path of any length).
    char* GetCurrentDir();
    int SetCurrentDir(char const* path);
    int SaveData(char const* path, void* data, int size);
    int LoadData(char const* path, void* data, int size);
    int CreateDir(char const* path);
    // A new[] 260-byte copy of the documents folder; null when it has none or it is longer
    // than 259 bytes (use DocumentsPath for a path of any length).
    char* GetFolderPath();
    QORVECPTR<char*>* FindDir(char const* dir, char const* mask, int mode);
    void ShowMessage(char const* text, char const* caption);
    int fOpenURL(char const* path);

    // The log: dormant until LogInit; every call returns 1 while it is closed.
    int LogInit(char const* name, char const* folder);
    int Log(char const* text);
    int Log(int value);
    int Log(float value);
    int Log(char const* label, char const* value);
    iFile& operator<<(char const* text);
    iFile& operator>>(char const* text);
};

extern iFile ifile;

// The working folder, whatever its length; "" only when it cannot be found (removed).
std::string CurrentDirPath();
// The user's documents folder, whatever its length; "" when there is no home folder.
std::string DocumentsPath();

// Pictures (PNG and JPEG entries) of packs, read and decoded ahead on helper threads, pack
// after pack in the order given. A later read of such an entry from the same unchanged pack
// with the same password takes the bytes read ahead, and decoding them gives the pixels
// decoded ahead; anything that failed ahead, and every later read of an entry already
// taken, reads the pack as if nothing had been read ahead.
struct PACK_KEY {
    char const* Pack;
    char const* Password;
};
void ReadAheadPictures(const PACK_KEY* packs, int count);
// Waits for the helpers and frees what was read ahead; packs are read directly again.
void EndReadAhead();

// Replaces the file at path with size bytes of data: a temporary file in the same folder,
// flushed to disk and renamed over the old one, so readers and crashes see the old file or
// the new one whole. 0 on success, 1 on failure (the old file is then untouched).
int ReplaceFileAtomic(char const* path, void const* data, size_t size);

// Player files. Below the guarded folder (the game's profile folder) nothing is read,
// listed, written or deleted through a symbolic link: every file and folder operation here
// walks the path below it folder by folder without following one, and readers take only
// regular files. The guarded folder itself may be reached through links.
void SetGuardedFolder(char const* folder);

enum PATH_KIND { PATH_NONE, PATH_FILE, PATH_FOLDER, PATH_LINK, PATH_OTHER };
// What the path names, the last component not followed; PATH_OTHER also when a folder on the
// way cannot be passed (a link below the guarded folder).
PATH_KIND GetPathKind(char const* path);

enum READ_RESULT { READ_OK, READ_MISSING, READ_NOT_PLAIN, READ_TOO_LONG, READ_FAILED };
// Reads a regular file whole into out when it holds at most limit bytes (READ_OK); a longer
// one gives its first limit bytes and READ_TOO_LONG. A link, a FIFO, a folder or a path
// through a link is READ_NOT_PLAIN and is not opened for reading. fileSize, when given, is
// the file's size.
int ReadRegularFile(char const* path, size_t limit, std::string* out, uint64_t* fileSize = nullptr);

// Size in bytes and modification time in nanoseconds of a regular file; false for anything
// else, or a path through a link.
bool RegularFileStamp(char const* path, int64_t* size, int64_t* stamp);

// "<name>.tmp.XXXXXX", a temporary file of ReplaceFileAtomic.
bool IsTemporaryName(char const* name);
// Removes the temporaries a killed ReplaceFileAtomic left in the folder (plain files of that
// exact pattern only, never through a link); the number removed.
int RemoveStaleTemporaries(char const* folder);

// Moves a file that cannot be read out of the way, keeping its bytes under the first free
// name "<path>.unreadable", "<path>.unreadable-2", ...; false when it cannot be moved.
bool MoveFileAside(char const* path, std::string* moved);

} // namespace QOR
