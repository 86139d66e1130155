import ".."

Table { watched: true }
