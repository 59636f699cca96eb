// A save with the power cut after each of its file calls, on a disk behind a write-behind
// cache: whatever the cache had put on disk, the next start must find TESSARIX.INI whole,
// with either the old or the new content.
//
// The cache model: everything issued before the last flush is on disk. Of what was issued
// since, the data writes reached the disk as a prefix in issue order (none to all), and any
// subset of the directory calls (create, delete, rename, and the close of a written file)
// did. A file's size is what its directory entry says, and DOS writes the size into the
// entry at the close: before the close has reached the disk, a new file is empty there.
// Data that never arrived reads as zeros; an open for reading changes nothing.
#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/key_dispatch.h"
#include "app/main_loop.h"
#include "app/program.h"
#include "app/read_key.h"
#include "app/startup.h"
#include "app/status_slot.h"
#include "common/file_names.h"
#include "persist/save_markers.h"
#include "platform/host/host_machine.h"
#include "tests/unit/host_test_support.h"
#include "tests/unit/program_test_support.h"

namespace {

using host::FileCall;
using host::FileCallKind;
using host_test::readFile;
using host_test::writeFile;

// What a directory holds after the power came back: file name, bytes.
using DiskImage = std::map<std::string, std::string>;

struct Inode {
    std::string data;  // bytes on disk; what never arrived is zeros
    size_t size = 0;   // as the directory entry gives it
};

struct Disk {
    std::map<std::string, size_t> names;  // name to inode
    std::vector<Inode> inodes;

    DiskImage image() const {
        DiskImage files;
        for (const auto& [name, inode] : names) {
            std::string bytes = inodes[inode].data;
            bytes.resize(inodes[inode].size, '\0');
            files[name] = bytes;
        }
        return files;
    }
};

bool isDirectoryCall(FileCallKind kind) {
    return kind == FileCallKind::Create || kind == FileCallKind::Delete || kind == FileCallKind::Rename ||
           kind == FileCallKind::Close;
}

// The calls resolved to the inodes they meant when they were issued, so that a rename
// whose create never reached the disk still names the new file's data.
struct ResolvedCall {
    FileCall call;
    size_t inode = 0;  // Create, Write, Close and Rename
    size_t size = 0;   // Close: the file's length, as the writes issued before it left it
};

class CrashModel {
public:
    CrashModel(const DiskImage& before, const std::vector<FileCall>& calls) {
        for (const auto& [name, bytes] : before) {
            start_.names[name] = start_.inodes.size();
            start_.inodes.push_back({bytes, bytes.size()});
        }
        std::map<std::string, size_t> issued = start_.names;
        std::map<size_t, size_t> length;  // inode to the end of its issued writes
        size_t nextInode = start_.inodes.size();
        for (const FileCall& call : calls) {
            ResolvedCall resolved{call};
            switch (call.kind) {
            case FileCallKind::Create: resolved.inode = issued[call.name] = nextInode++; break;
            case FileCallKind::Write:
                resolved.inode = issued.at(call.name);
                length[resolved.inode] =
                    std::max(length[resolved.inode], size_t{call.offset + call.bytes.size()});
                break;
            case FileCallKind::Close:
                resolved.inode = issued.at(call.name);
                resolved.size = length[resolved.inode];
                break;
            case FileCallKind::Rename:
                resolved.inode = issued.at(call.name);
                issued.erase(call.name);
                issued[call.newName] = resolved.inode;
                break;
            case FileCallKind::Delete: issued.erase(call.name); break;
            default: break;
            }
            calls_.push_back(resolved);
        }
        start_.inodes.resize(nextInode);
    }

    size_t callCount() const { return calls_.size(); }

    // The disk with calls [0, cut) issued in order, every one of them on disk.
    DiskImage inOrder(size_t cut) const {
        Disk disk = start_;
        for (size_t i = 0; i < cut; ++i) applyData(disk, calls_[i]), applyDirectory(disk, calls_[i]);
        return disk.image();
    }

    // Every disk the cache may leave when the power goes after calls [0, cut).
    void writeBehind(size_t cut, std::set<DiskImage>& images) const {
        size_t flushed = 0;  // calls before this are on disk
        for (size_t i = 0; i < cut; ++i)
            if (calls_[i].call.kind == FileCallKind::Flush) flushed = i + 1;
        Disk durable = start_;
        for (size_t i = 0; i < flushed; ++i) {
            applyData(durable, calls_[i]);
            applyDirectory(durable, calls_[i]);
        }
        std::vector<size_t> writes, directoryCalls;
        for (size_t i = flushed; i < cut; ++i) {
            const FileCallKind kind = calls_[i].call.kind;
            if (kind == FileCallKind::Write) writes.push_back(i);
            if (isDirectoryCall(kind)) directoryCalls.push_back(i);
        }
        for (size_t arrived = 0; arrived <= writes.size(); ++arrived)
            for (uint32_t dirSet = 0; dirSet < (1u << directoryCalls.size()); ++dirSet) {
                Disk disk = durable;
                for (size_t w = 0; w < arrived; ++w) applyData(disk, calls_[writes[w]]);
                for (size_t d = 0; d < directoryCalls.size(); ++d)
                    if (dirSet & (1u << d)) applyDirectory(disk, calls_[directoryCalls[d]]);
                images.insert(disk.image());
            }
    }

private:
    static void applyData(Disk& disk, const ResolvedCall& r) {
        if (r.call.kind != FileCallKind::Write) return;
        std::string& data = disk.inodes[r.inode].data;
        if (data.size() < r.call.offset + r.call.bytes.size())
            data.resize(r.call.offset + r.call.bytes.size(), '\0');
        data.replace(r.call.offset, r.call.bytes.size(), r.call.bytes);
    }
    // A create's new inode is empty until its close puts the size into the entry.
    static void applyDirectory(Disk& disk, const ResolvedCall& r) {
        switch (r.call.kind) {
        case FileCallKind::Create: disk.names[r.call.name] = r.inode; break;
        case FileCallKind::Close: disk.inodes[r.inode].size = r.size; break;
        case FileCallKind::Delete: disk.names.erase(r.call.name); break;
        case FileCallKind::Rename:
            disk.names.erase(r.call.name);
            disk.names[r.call.newName] = r.inode;
            break;
        default: break;
        }
    }
    Disk start_;
    std::vector<ResolvedCall> calls_;
};

DiskImage directoryImage() {
    DiskImage files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files[entry.path().filename().string()] = *readFile(entry.path().filename().string());
    return files;
}

void putImage(const DiskImage& image) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : image) writeFile(name, bytes);
}

// One save of one changed mark, recorded: the disk before, the calls, the INI after.
struct RecordedSave {
    DiskImage before;
    std::vector<FileCall> calls;
    std::string oldIni, newIni;
};

// The save as built, and two test-only changes to it that show what its order prevents.
enum class SaveOrder { AsBuilt, FlushLeftOut, FlushBeforeClose };

// The calls as they would be with the first flush moved before the close that precedes it.
void moveFlushBeforeClose(std::vector<FileCall>& calls) {
    for (size_t i = 1; i < calls.size(); ++i)
        if (calls[i].kind == FileCallKind::Flush) {
            ASSERT_EQ(calls[i - 1].kind, FileCallKind::Close);
            std::swap(calls[i - 1], calls[i]);
            return;
        }
    FAIL() << "the save issued no flush";
}

// Where a kind of call on a file comes in the calls, or the calls' count when it does not.
size_t indexOf(const std::vector<FileCall>& calls, FileCallKind kind, const std::string& name) {
    size_t i = 0;
    while (i < calls.size() && !(calls[i].kind == kind && calls[i].name == name)) ++i;
    return i;
}

RecordedSave recordSave(const std::string& ini, SaveOrder order) {
    host::resetMachine();
    putImage({{kIniFileName, ini}});
    RecordedSave save;
    auto program = program_test::freshProgram();
    host::setScriptedKeys({});
    startProgram(*program);
    save.before = directoryImage();
    save.oldIni = save.before.at(kIniFileName);
    Catalog& catalog = program->catalog;
    EntryNumber title = 1;
    while (catalog.entries[title].kind == Group) ++title;
    catalog.markerLevels[title] = uint8_t((catalog.markerLevels[title] + 1) & 3);
    host::machine().flushLeftOut = order == SaveOrder::FlushLeftOut;
    host::machine().recordFileCalls = true;
    EXPECT_TRUE(saveMarkers(catalog).saved);
    save.calls = host::machine().fileCalls;
    if (order == SaveOrder::FlushBeforeClose) moveFlushBeforeClose(save.calls);
    save.newIni = *readFile(kIniFileName);
    EXPECT_NE(save.newIni, save.oldIni);
    return save;
}

struct Figure {
    unsigned tried = 0, oldContent = 0, newContent = 0, lost = 0;
};

// Starts the program on the disk as the power left it: recovery and load.
void classify(const DiskImage& image, const RecordedSave& save, Figure& figure) {
    host::resetMachine();
    putImage(image);
    auto program = program_test::freshProgram();
    host::setScriptedKeys({});
    program_test::exitCodeOf([&] { startProgram(*program); });
    host::closeAllHandles();
    const auto ini = readFile(kIniFileName);
    ++figure.tried;
    if (ini == save.oldIni) ++figure.oldContent;
    else if (ini == save.newIni) ++figure.newContent;
    else ++figure.lost;
}

struct CrashFigures {
    Figure inOrder, writeBehind;
};

CrashFigures crashStates(const std::string& ini, SaveOrder order) {
    const RecordedSave save = recordSave(ini, order);
    const CrashModel model(save.before, save.calls);
    std::set<DiskImage> ordered, cached;
    for (size_t cut = 0; cut <= model.callCount(); ++cut) {
        ordered.insert(model.inOrder(cut));
        model.writeBehind(cut, cached);
    }
    CrashFigures figures;
    for (const DiskImage& image : ordered) classify(image, save, figures.inOrder);
    for (const DiskImage& image : cached) classify(image, save, figures.writeBehind);
    return figures;
}

void print(const char* what, const char* order, const Figure& f) {
    printf("crash states, %s, %s: %u tried, %u old, %u new, %u lost\n", what, order, f.tried, f.oldContent,
           f.newContent, f.lost);
}

std::string exampleIni() { return *readFile(std::string(TESSARIX_SOURCE_DIR) + "/examples/TESSARIX.INI"); }

class CrashStates : public host_test::HostMachineTest {};

TEST_F(CrashStates, EveryStateOfASaveLeavesTheOldOrTheNewIni) {
    struct Case {
        const char* what;
        std::string ini;
    };
    const Case cases[] = {
        {"small INI", "[+Gruppe]!\r\n[Doom]!\r\nDOOM\r\n[-]\r\n[Quake]\r\nQUAKE\r\n"},
        {"examples/TESSARIX.INI", exampleIni()},
    };
    for (const Case& c : cases) {
        const CrashFigures figures = crashStates(c.ini, SaveOrder::AsBuilt);
        print(c.what, "in order", figures.inOrder);
        print(c.what, "write-behind", figures.writeBehind);
        EXPECT_EQ(figures.inOrder.lost, 0u) << c.what;
        EXPECT_EQ(figures.writeBehind.lost, 0u) << c.what;
        // Both outcomes are reachable, so the states reach past the delete.
        EXPECT_GT(figures.writeBehind.oldContent, 0u) << c.what;
        EXPECT_GT(figures.writeBehind.newContent, 0u) << c.what;
    }
}

// The save reads the TMP's length back after the flush and before the INI goes.
TEST_F(CrashStates, TheSaveChecksTheTmpBetweenItsCloseAndTheDeleteOfTheIni) {
    const RecordedSave save = recordSave(exampleIni(), SaveOrder::AsBuilt);
    const size_t closed = indexOf(save.calls, FileCallKind::Close, kTmpFileName);
    const size_t checked = indexOf(save.calls, FileCallKind::Open, kTmpFileName);
    const size_t deleted = indexOf(save.calls, FileCallKind::Delete, kIniFileName);
    ASSERT_LT(deleted, save.calls.size());
    EXPECT_LT(closed, checked);
    EXPECT_LT(checked, deleted);
    EXPECT_EQ(save.calls[checked - 1].kind, FileCallKind::Flush);
}

// Without the flush the cache may put the delete of the INI on disk before the new
// file's data; with the flush before the TMP's close, before the TMP's size: either way the
// next start makes the damaged TESSARIX.TMP the catalogue.
TEST_F(CrashStates, WithoutTheFlushAfterTheCloseStatesAreLost) {
    struct Case {
        const char* what;
        SaveOrder order;
    };
    const Case cases[] = {{"no flush", SaveOrder::FlushLeftOut},
                          {"flush before the close", SaveOrder::FlushBeforeClose}};
    const std::string inis[] = {"[Doom]!\r\nDOOM\r\n[Quake]\r\nQUAKE\r\n", exampleIni()};
    for (const Case& c : cases)
        for (const std::string& ini : inis) {
            const CrashFigures figures = crashStates(ini, c.order);
            const std::string what = std::string(ini.size() < 100 ? "small INI" : "examples/TESSARIX.INI");
            print(what.c_str(), (std::string(c.what) + ", write-behind").c_str(), figures.writeBehind);
            EXPECT_EQ(figures.inOrder.lost, 0u) << c.what;  // in issue order the steps alone suffice
            EXPECT_GT(figures.writeBehind.lost, 0u) << c.what;
        }
}

}  // namespace
