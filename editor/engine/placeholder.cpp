// Engine sources of this control are added beside this file.
