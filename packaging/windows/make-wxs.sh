#!/usr/bin/env bash
# Writes the WiX source of the Windows installer for an installed program
# folder (what `cmake --install` of the win64-workbench build staged there),
# so that every file the install rules put in the folder is in the installer
# and none is listed by hand.
#
#   make-wxs.sh STAGE_DIR VERSION > Tessaro.wxs
#
# The sources are named relative to STAGE_DIR: run wixl there.
# Per-machine, into Program Files\Tessaro; a Start menu shortcut; the entry in
# Programs and Features shows the version and the publisher. The upgrade code
# is fixed for good: an installer of a newer version removes the older one.
# The shortcut gets its Greek name afterwards (name-shortcut.sh): wixl 0.101
# writes non-ASCII strings so that msiexec reads an empty name.
set -euo pipefail
stage=$1
version=$2

upgrade_code=5C3B8F1E-7A2D-4E61-9B0C-3F4D2A6E8B17
xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

# One component per file, keyed by the file; ids from a running number.
n=0
emit_dir() {
    local dir=$1 indent=$2 entry
    while IFS= read -r entry; do
        n=$((n + 1))
        if [ -d "$dir/$entry" ]; then
            echo "$indent<Directory Id=\"d$n\" Name=\"$(xml "$entry")\">"
            emit_dir "$dir/$entry" "$indent  "
            echo "$indent</Directory>"
        else
            local rel
            rel=$(realpath -s --relative-to="$stage" "$dir/$entry")
            echo "$indent<Component Id=\"c$n\" Guid=\"*\" Win64=\"yes\">"
            echo "$indent  <File Id=\"f$n\" Name=\"$(xml "$entry")\" Source=\"$(xml "$rel")\" KeyPath=\"yes\"/>"
            echo "$indent</Component>"
            echo "c$n" >>"$components"
            if [ "$rel" = Tessaro.exe ]; then echo "f$n" >"$program_file"; fi
        fi
    done < <(LC_ALL=C ls -A "$dir")
}

components=$(mktemp)
program_file=$(mktemp)
trap 'rm -f "$components" "$program_file"' EXIT
tree=$(emit_dir "$stage" '          ')
[ -s "$program_file" ] || { echo "make-wxs: no Tessaro.exe in $stage" >&2; exit 1; }

cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Tessaro $version" Language="1033" Codepage="1253"
           Version="$version" Manufacturer="Tessaro" UpgradeCode="$upgrade_code">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description="Tessaro $version" Manufacturer="Tessaro"/>
    <Media Id="1" Cabinet="tessaro.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of Tessaro is already installed."/>
    <Icon Id="Tessaro.ico" SourceFile="Tessaro.exe"/>
    <Property Id="ARPPRODUCTICON" Value="Tessaro.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Tessaro">
$tree
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="StartMenuShortcut" Guid="6E0A2B94-1C57-4D3F-A8E2-7B9C0D4F5A31" Win64="yes">
          <Shortcut Id="TessaroShortcut" Name="Tessaro"
                    Description="Tessaro coordinate converter" Target="[INSTALLDIR]Tessaro.exe"
                    WorkingDirectory="INSTALLDIR"/>
          <RegistryValue Root="HKLM" Key="Software\\Tessaro\\Installer" Name="StartMenuShortcut"
                         Type="integer" Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Complete" Level="1">
$(sed 's/.*/      <ComponentRef Id="&"\/>/' "$components")
      <ComponentRef Id="StartMenuShortcut"/>
    </Feature>
  </Product>
</Wix>
WXS
