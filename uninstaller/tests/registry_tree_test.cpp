/*
 * Checks the deletion of a registry key with everything below it. On Windows NT a key with subkeys
 * cannot be deleted, so DeleteRegistryTree has to walk down and delete from the bottom up; on the
 * other kinds one call takes the whole tree. Each test fills a registry through AddEditorClass,
 * may make a key resist, and then checks what is left, the result and that no handle stayed open.
 */
#include "uninstaller/registry_tree.h"
#include "uninstaller/testing/memory_registry.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

using testing::MemoryRegistry;

// Builds a tree of nine keys, four levels deep below HKCR, and two neighbours whose names merely
// begin with "Quillo" and which must survive.
void AddEditorClass(MemoryRegistry& registry) {
    registry.SetValue("HKCR\\Quillo", "", "Quillo Document");
    registry.SetValue("HKCR\\Quillo\\DefaultIcon", "", "C:\\QUILLO\\QUILLO32.EXE,1");
    registry.SetValue("HKCR\\Quillo\\shell\\open\\command", "", "QUILLO32.EXE \"%1\"");
    registry.SetValue("HKCR\\Quillo\\shell\\print\\command", "", "QUILLO32.EXE /p \"%1\"");
    registry.AddKey("HKCR\\Quillo\\shell\\print\\ddeexec\\topic");
    registry.AddKey("HKCR\\Quillo.txt");
    registry.AddKey("HKCR\\QuilloViewer\\shell");
}

TEST(UninstalRegistryTree, NtWalkDeletesEveryLevel) {
    MemoryRegistry registry(MemoryRegistry::Deletion::KeyWithoutSubkeys);
    AddEditorClass(registry);
    EXPECT_TRUE(DeleteRegistryTree(registry, PlatformKind::WindowsNt, kClassesRoot, "Quillo"));
    EXPECT_FALSE(registry.HasKey("HKCR\\Quillo"));
    EXPECT_TRUE(registry.HasKey("HKCR\\Quillo.txt"));
    EXPECT_TRUE(registry.HasKey("HKCR\\QuilloViewer\\shell"));
    EXPECT_EQ(registry.openHandles(), 0u);
    EXPECT_EQ(registry.badCloses(), 0);
}

// The registry deletes whole trees here, and exactly one call is allowed: a walk would also empty
// the key but make more calls.
TEST(UninstalRegistryTree, OtherKindsDeleteInOneStep) {
    for (const auto kind : {PlatformKind::Windows95, PlatformKind::Win32s, PlatformKind::Other}) {
        MemoryRegistry registry(MemoryRegistry::Deletion::WholeTree);
        AddEditorClass(registry);
        EXPECT_TRUE(DeleteRegistryTree(registry, kind, kClassesRoot, "Quillo"));
        EXPECT_FALSE(registry.HasKey("HKCR\\Quillo"));
        EXPECT_TRUE(registry.HasKey("HKCR\\QuilloViewer\\shell"));
        EXPECT_EQ(registry.deleteCalls(), 1);
        EXPECT_EQ(registry.openHandles(), 0u);
    }
}

TEST(UninstalRegistryTree, NtWalkLeavesAResistingSubkeyAndCarriesOn) {
    MemoryRegistry registry(MemoryRegistry::Deletion::KeyWithoutSubkeys);
    AddEditorClass(registry);
    // A key in the middle of the tree: it has a subkey below it and a sibling, print, after it.
    registry.MakeUndeletable("HKCR\\Quillo\\shell\\open");

    EXPECT_FALSE(DeleteRegistryTree(registry, PlatformKind::WindowsNt, kClassesRoot, "Quillo"));
    // The resisting key stays with the path to it; everything else goes,
    // its own subkeys and the siblings that come after it included.
    EXPECT_TRUE(registry.HasKey("HKCR\\Quillo\\shell\\open"));
    EXPECT_FALSE(registry.HasKey("HKCR\\Quillo\\shell\\open\\command"));
    EXPECT_FALSE(registry.HasKey("HKCR\\Quillo\\shell\\print"));
    EXPECT_FALSE(registry.HasKey("HKCR\\Quillo\\DefaultIcon"));
    // shell is left because it still holds open, and Quillo because it still holds shell.
    EXPECT_EQ(registry.SubkeysOf("HKCR\\Quillo"), std::vector<std::string>{"shell"});
    // A walk that asked for the first subkey again after each failure would meet the resisting key
    // without end. Nine keys need far fewer than 20 calls.
    EXPECT_LT(registry.deleteCalls(), 20);
    EXPECT_EQ(registry.openHandles(), 0u);
}

TEST(UninstalRegistryTree, NtWalkPassesOverASubkeyItCannotOpenForWriting) {
    MemoryRegistry registry(MemoryRegistry::Deletion::KeyWithoutSubkeys);
    AddEditorClass(registry);
    registry.MakeReadOnly("HKCR\\Quillo\\DefaultIcon");
    // With a subkey inside, DefaultIcon cannot be deleted directly either, as this registry
    // refuses keys that have subkeys.
    registry.AddKey("HKCR\\Quillo\\DefaultIcon\\Extra");

    EXPECT_FALSE(DeleteRegistryTree(registry, PlatformKind::WindowsNt, kClassesRoot, "Quillo"));
    EXPECT_TRUE(registry.HasKey("HKCR\\Quillo\\DefaultIcon\\Extra"));
    EXPECT_FALSE(registry.HasKey("HKCR\\Quillo\\shell"));
    EXPECT_EQ(registry.openHandles(), 0u);
}

TEST(UninstalRegistryTree, NtWalkStopsWhenTheKeyCannotBeOpened) {
    MemoryRegistry registry(MemoryRegistry::Deletion::KeyWithoutSubkeys);
    AddEditorClass(registry);
    // The top key itself cannot be opened for writing, so nothing below it is touched and no
    // deletion is even tried.
    registry.MakeReadOnly("HKCR\\Quillo");
    EXPECT_FALSE(DeleteRegistryTree(registry, PlatformKind::WindowsNt, kClassesRoot, "Quillo"));
    EXPECT_TRUE(registry.HasKey("HKCR\\Quillo\\shell\\open\\command"));
    EXPECT_EQ(registry.deleteCalls(), 0);

    // A key that does not exist is reported as a failure, not as already deleted.
    EXPECT_FALSE(DeleteRegistryTree(registry, PlatformKind::WindowsNt, kClassesRoot, "Absent"));
    EXPECT_EQ(registry.openHandles(), 0u);
}

}  // namespace
}  // namespace tessaro::uninstal
