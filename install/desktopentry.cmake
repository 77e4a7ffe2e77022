# Writes LAB_DESKTOP_DIR/<program>.desktop at install time, for the install rule that follows:
# a menu entry that starts the program in its own folder, where the pages it opens from the
# working folder lie.
function(lab_desktop_entry program name comment)
    set(folder "${LAB_PREFIX}/${program}")
    # Quoted as the desktop-entry format wants inside Exec: a path may hold blanks.
    string(REPLACE "\\" "\\\\\\\\" exec "${folder}/${program}")
    string(REPLACE "\"" "\\\\\"" exec "${exec}")
    string(REPLACE "`" "\\\\`" exec "${exec}")
    string(REPLACE "$" "\\\\$" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
    set(file "${LAB_DESKTOP_DIR}/${program}.desktop")
    file(WRITE "${file}" "[Desktop Entry]
Type=Application
Name=${name}
Comment=${comment}
Exec=\"${exec}\"
Path=${folder}
Icon=${LAB_PREFIX}/share/icons/hicolor/scalable/apps/${program}.svg
Terminal=false
Categories=Education;
")
endfunction()
