# SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies SRC to DST unless DST exists and is at least as new (a user's own edit wins).
if(NOT EXISTS "${DST}" OR "${SRC}" IS_NEWER_THAN "${DST}")
    file(COPY_FILE "${SRC}" "${DST}")
endif()
